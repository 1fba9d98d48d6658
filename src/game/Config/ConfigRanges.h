#pragma once

namespace Game::Config {

// The bounds of the configuration numbers beyond which play breaks: a spot nobody can stand on, a
// character that cannot move, a countdown that never ends, money that overflows when added up.
inline constexpr int kMaxAmount = 1'000'000'000;  // prices, fees, rewards, progress targets
inline constexpr int kMaxCount = 1'000'000;       // numbers, areas, levels, visits, hours
// Progress targets and rewards: a hotel's level thresholds are sums of rewards.
inline constexpr int kMaxProgress = 1'000'000;
inline constexpr int kMaxStaff = 50;
inline constexpr int kMaxCarried = 100;
inline constexpr float kMinRadius = 0.01f;
inline constexpr float kMaxRadius = 100.0f;
inline constexpr float kMinSpeed = 0.01f;
inline constexpr float kMaxSpeed = 100.0f;
inline constexpr float kMaxTurnSpeed = 1000.0f;
inline constexpr float kMinSeconds = 0.01f;
inline constexpr float kMaxSeconds = 86'400.0f;

}  // namespace Game::Config
