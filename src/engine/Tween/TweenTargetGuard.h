#pragma once

#include <memory>
#include <vector>

#include "engine/Scene/Component.h"

namespace Engine::Tween {

class TweenRunner;

// Added by a runner to every object it tweens, so that the object's tweens are dropped, without calling
// anything, the moment the object is destroyed: on its destroy hook, and at the latest when the object
// is freed (objects that never woke, or were detached and dropped, get no destroy hook).
class TweenTargetGuard final : public Scene::Component {
public:
    TweenTargetGuard() = default;
    ~TweenTargetGuard() override;

    void OnDestroy() override;
    // A copied object starts with no tweens.
    std::unique_ptr<Scene::Component> Clone() const override { return std::make_unique<TweenTargetGuard>(); }

private:
    friend class TweenRunner;
    void Link(TweenRunner& runner);
    void Unlink(TweenRunner& runner);

    // The guarded object, kept as a key: by the time the destructor runs it is being freed.
    Scene::GameObject* target_ = nullptr;
    std::vector<TweenRunner*> runners_;
};

}  // namespace Engine::Tween
