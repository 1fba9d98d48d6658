#include "game/Core/Timer.h"

#include <algorithm>
#include <cmath>

namespace Game::Core {

Timer::Timer(Engine::Time::Clock& clock) : _clock(clock), _lastTime(GetTime()) {}

void Timer::SetTimeScale(float value) {
    _scaleTime = std::max(0.0f, value);
}

// Divided in double and rounded once, so the reading is the nearest float to the true seconds.
float Timer::GetTime() const {
    return static_cast<float>(static_cast<double>(_clock.TickCountMs()) / 1000.0);
}

void Timer::FrameStep() {
    const float now = GetTime();
    const float previous = _lastTime;
    // The millisecond counter is a signed 32-bit count and wraps after about 24.9 days. In the
    // frame of the wrap the difference turns hugely negative: that frame counts as lasting no time,
    // so time never runs backwards and the next frame goes on from the new reading. The whole second
    // only counts as changed when it grows, so the wrap does not raise the one-second list.
    const float raw = std::max(0.0f, now - previous);
    _deltaTime = raw * _scaleTime;
    _lastTime = now;
    _time += _deltaTime;
    _unscaledTime += raw;
    _tick.Invoke();
    if (std::floor(now) > std::floor(previous)) _oneSecondTick.Invoke();
}

void Timer::LateStep() {
    _postTick.Invoke();
}

void Timer::FixedStep() {
    _fixedTick.Invoke();
}

}  // namespace Game::Core
