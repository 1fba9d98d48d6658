#pragma once

#include "engine/Time/Clock.h"
#include "game/Core/Observer/OneListener.h"

namespace Game::Core {

// The single clock of the game logic. The entry component drives its three steps; everything that
// needs periodic work subscribes to its lists while it is active.
class Timer final {
public:
    explicit Timer(Engine::Time::Clock& clock);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Every frame, after the time values have moved.
    Observer::OneListener<>& TICK = _tick;
    // Late in every frame, after the frame's work.
    Observer::OneListener<>& POST_TICK = _postTick;
    // Every fixed step.
    Observer::OneListener<>& FIXED_TICK = _fixedTick;
    // In the frame where the whole second of the clock changes; once however long the frame was,
    // whatever the time scale.
    Observer::OneListener<>& ONE_SECOND_TICK = _oneSecondTick;

    // Scaled duration of the last frame, in seconds.
    float DeltaTime() const { return _deltaTime; }
    // Sum of the scaled frame durations.
    float Time() const { return _time; }
    // Sum of the unscaled frame durations.
    float UnscaladeTime() const { return _unscaledTime; }
    float TimeScale() const { return _scaleTime; }
    // 0 stops the game's time; negative values count as 0.
    void SetTimeScale(float value);

    // The clock reading in seconds.
    float GetTime() const;

    void FrameStep();
    void LateStep();
    void FixedStep();

private:
    Engine::Time::Clock& _clock;
    Observer::OneListener<> _tick;
    Observer::OneListener<> _postTick;
    Observer::OneListener<> _fixedTick;
    Observer::OneListener<> _oneSecondTick;
    float _lastTime;
    float _deltaTime = 0.0f;
    float _scaleTime = 1.0f;
    float _time = 0.0f;
    float _unscaledTime = 0.0f;
};

}  // namespace Game::Core
