#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/Tween.h"

namespace Engine::Scene {
class Component;
class GameObject;
class Transform;
}  // namespace Engine::Scene

namespace Engine::UI {
class RectTransform;
}

namespace Engine::Tween {

class TweenTargetGuard;

// Runs the tweens of one runtime; the frame loop advances it with the scaled frame time. Every tween
// belongs to a target object: killing the target's tweens stops them, and destroying the object drops
// them without a further call (a TweenTargetGuard on the object tells the runner). Start values are
// read when a tween starts (after its delay). Tween records are pooled, so ticking allocates nothing.
//
// Tweens made while the runner ticks, or while it kills a target's tweens (from completion callbacks),
// take no part in that tick or kill.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // World or local position of a transform.
    Tween Move(Scene::Transform& target, const glm::vec3& to, float duration);
    Tween MoveLocal(Scene::Transform& target, const glm::vec3& to, float duration);
    // One axis (0 x, 1 y, 2 z) of the world or local position.
    Tween MoveAxis(Scene::Transform& target, int axis, float to, float duration);
    Tween MoveLocalAxis(Scene::Transform& target, int axis, float to, float duration);
    // Local depth: the local z.
    Tween MoveLocalZ(Scene::Transform& target, float z, float duration) {
        return MoveLocalAxis(target, 2, z, duration);
    }
    // Local scale (also a widget's scale).
    Tween Scale(Scene::Transform& target, const glm::vec3& to, float duration);
    Tween Scale(Scene::Transform& target, float uniform, float duration) {
        return Scale(target, glm::vec3(uniform), duration);
    }
    // A widget's anchored position, whole or along one axis (0 x, 1 y).
    Tween MoveAnchored(UI::RectTransform& target, const glm::vec2& to, float duration);
    Tween MoveAnchoredAxis(UI::RectTransform& target, int axis, float to, float duration);
    // Any value, through a setter. With a target the tween dies with it and Kill(target) stops it;
    // without one the caller keeps the setter safe to call.
    Tween Float(Scene::GameObject* target, float from, float to, float duration,
                std::function<void(float)> setter);

    // Kills every tween of the target; with complete, each jumps to its end value and its completion
    // callback runs once. Answers the number of tweens killed.
    int Kill(Scene::GameObject& target, bool complete = false);
    int Kill(Scene::Component& target, bool complete = false);
    int Kill(Scene::Transform& target, bool complete = false);
    void KillAll(bool complete = false);

    // Advances every tween by dt seconds (negative counts as 0).
    void Tick(float dt);

    int ActiveCount() const { return active_; }
    int CountFor(const Scene::GameObject& target) const;

    // The ease of new tweens.
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

private:
    friend class Tween;
    friend class TweenTargetGuard;

    enum class Kind {
        Position,
        LocalPosition,
        PositionAxis,
        LocalPositionAxis,
        LocalScale,
        Anchored,
        AnchoredAxis,
        Float
    };

    struct Record {
        bool active = false;
        bool started = false;   // start value read
        bool inSetter = false;  // its setter is running: keep the record until it returns
        std::uint32_t generation = 0;
        std::uint64_t serial = 0;
        Kind kind = Kind::Float;
        int axis = 0;
        Scene::GameObject* target = nullptr;
        UI::RectTransform* rect = nullptr;
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::OutQuad;
        float overshoot = Easing::kDefaultOvershoot;
        int loops = 1;
        int loopsDone = 0;
        LoopType loopType = LoopType::Restart;
        std::function<void(float)> setter;
        std::function<void()> onComplete;
    };

    Tween Start(Kind kind, Scene::GameObject* target, const glm::vec3& to, float duration);
    Record* Lookup(std::uint32_t index, std::uint32_t generation);
    const Record* Lookup(std::uint32_t index, std::uint32_t generation) const;
    void ReadStart(Record& record);
    // Sets the target's value at eased progress e. May run a caller's setter.
    void Apply(std::size_t index, float e);
    void Advance(std::size_t index, float dt);
    void Complete(std::size_t index, bool runCallback);
    void Free(std::size_t index);
    void KillRecord(std::size_t index, bool complete);

    // From the guards.
    void TargetDestroyed(Scene::GameObject* target);
    void ForgetGuard(TweenTargetGuard* guard);

    // Records keep their address: a setter or callback may start tweens while one of them runs.
    std::vector<std::unique_ptr<Record>> records_;
    std::vector<std::uint32_t> free_;
    std::vector<TweenTargetGuard*> guards_;
    std::uint64_t nextSerial_ = 1;
    int active_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace Engine::Tween
