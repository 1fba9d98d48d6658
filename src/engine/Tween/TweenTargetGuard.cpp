/*
 * Ties runners to the object they tween by address: Link records both, and the destroy hook and
 * the destructor each report that address to every linked runner.
 */
#include "engine/Tween/TweenTargetGuard.h"

#include <algorithm>

#include "engine/Tween/TweenRunner.h"

namespace Engine::Tween {

TweenTargetGuard::~TweenTargetGuard() {
    for (TweenRunner* runner : runners_) {
        runner->TargetDestroyed(target_);
        runner->ForgetGuard(this);
    }
}

void TweenTargetGuard::OnDestroy() {
    for (TweenRunner* runner : runners_) runner->TargetDestroyed(target_);
}

void TweenTargetGuard::Link(TweenRunner& runner) {
    target_ = &Owner();
    // A runner that links again keeps a single entry.
    if (std::find(runners_.begin(), runners_.end(), &runner) == runners_.end()) runners_.push_back(&runner);
}

void TweenTargetGuard::Unlink(TweenRunner& runner) {
    std::erase(runners_, &runner);
}

}  // namespace Engine::Tween
