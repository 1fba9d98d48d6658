/*
 * Gathers icon tags for rich text, store keys and two device checks, all static, so no instance is
 * needed.
 */
#pragma once

#include <string_view>

namespace Engine::Core {
class Device;
}

namespace Game {

// Process-wide constants of the game.
struct GameConstants {
    static constexpr std::string_view CashIcon = "<sprite=\"CashIcon\" index=0>";
    static constexpr std::string_view AdsIcon = "<sprite=\"AdsIcon\" index=0>";
    static constexpr std::string_view ClockIcon = "<sprite=\"ClockIcon\" index=0>";

    // Saved counts are found by this exact text, so changing it resets them.
    static constexpr std::string_view kWatchAdsTimes = "watch_ads_times";
    static constexpr std::string_view kLoginDays = "login_days";
    // A prefix: the player index is appended, giving target_watch_ads_times2 for index 2.
    static constexpr std::string_view kTargetWatchAdsTimes = "target_watch_ads_times";
    static constexpr std::string_view kTargetLoginDays = "target_login_days";
    static constexpr std::string_view kLoginDate = "login_date";

    static bool IsDebugBuild(const Engine::Core::Device& device);
    static bool IsDeveloperIPad(const Engine::Core::Device& device);
};

}  // namespace Game
