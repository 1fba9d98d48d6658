/*
 * Implements the tween handle: a call looks up its record in the runner by index and generation
 * and changes that record in place. A default-made handle, or one whose tween has ended, finds no
 * record, so setters just return the handle for chaining.
 */
#include "engine/Tween/Tween.h"

#include <stdexcept>

#include "engine/Tween/TweenRunner.h"

namespace Engine::Tween {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* r = runner_ ? runner_->Lookup(index_, generation_) : nullptr) {
        r->ease = ease;
        r->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = runner_ ? runner_->Lookup(index_, generation_) : nullptr)
        r->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* r = runner_ ? runner_->Lookup(index_, generation_) : nullptr) {
        if (loops < 0 && r->duration <= 0.0f)
            throw std::invalid_argument("an endless tween needs a duration");
        // Negative counts become -1 for endless and 0 becomes one play, so SetLoops(0) equals
        // SetLoops(1).
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* r = runner_ ? runner_->Lookup(index_, generation_) : nullptr)
        r->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!runner_ || !runner_->Lookup(index_, generation_)) return;
    runner_->KillRecord(index_, complete);
}

bool Tween::IsActive() const {
    return runner_ && runner_->Lookup(index_, generation_) != nullptr;
}

}  // namespace Engine::Tween
