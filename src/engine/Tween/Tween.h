#pragma once

#include <cstdint>
#include <functional>

#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"

namespace Engine::Tween {

class TweenRunner;

// A handle to a running tween, for setting its options right after it is made and for killing it.
// Once the tween has finished or been killed the handle does nothing. A handle must not outlive its
// runner.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease, float overshoot = Easing::kDefaultOvershoot);
    // Seconds before the tween starts; the start value is read when it starts.
    Tween& SetDelay(float seconds);
    // Number of plays (1 by default); -1 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs once when the tween reaches its end, or when it is killed with completion.
    Tween& OnComplete(std::function<void()> callback);

    void Kill(bool complete = false);
    bool IsActive() const;

private:
    friend class TweenRunner;
    Tween(TweenRunner* runner, std::uint32_t index, std::uint32_t generation)
        : runner_(runner), index_(index), generation_(generation) {}

    TweenRunner* runner_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace Engine::Tween
