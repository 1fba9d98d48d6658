#pragma once

#include <chrono>
#include <cstdint>

namespace Engine::Time {

// The system's millisecond tick counter: a signed 32-bit count that wraps after about 24.9 days.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int32_t TickCountMs() const = 0;
};

// Steady time since the clock was made, plus an optional start offset.
class RealClock final : public Clock {
public:
    explicit RealClock(std::int64_t startMs = 0) : start_(std::chrono::steady_clock::now()), offsetMs_(startMs) {}
    std::int32_t TickCountMs() const override {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(elapsed + offsetMs_));
    }

private:
    std::chrono::steady_clock::time_point start_;
    std::int64_t offsetMs_;
};

// Time that moves only when told: headless runs and tests advance it by fixed frame steps so
// that runs are repeatable.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t startMs = 0) : micros_(startMs * 1000) {}
    std::int32_t TickCountMs() const override {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(micros_ / 1000));
    }
    void Advance(double seconds) { micros_ += static_cast<std::int64_t>(seconds * 1e6 + 0.5); }
    void SetMs(std::int64_t ms) { micros_ = ms * 1000; }
    double Seconds() const { return static_cast<double>(micros_) / 1e6; }

private:
    std::int64_t micros_;
};

}  // namespace Engine::Time
