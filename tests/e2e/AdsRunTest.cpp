#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

// The bot on the local ad network from a new save: it watches rewarded ads in the shop, purchases
// ask for interstitials, and every watched rewarded ad is counted in the save.
TEST(AdsRunTest, TheBotWatchesShopAdsOnTheNetworkAndTheSaveCountsThem) {
    TempDir dir("ads");
    const std::string data = (dir.Path() / "data").string();
    const auto run = RunGame({"--headless", "--autoplay", "--seed", "1", "--game-seconds", "1200", "--ads", "network",
                              "--data-dir", data},
                             dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const auto& report = run.report;
    EXPECT_EQ(report["errors"], 0) << run.output;
    const auto& ads = report["ads"];
    EXPECT_EQ(ads["provider"], "network");
    EXPECT_GE(ads["rewarded"].get<int>(), 3) << report.dump(2);
    EXPECT_GE(ads["interstitial"].get<int>(), 3) << report.dump(2);
    EXPECT_EQ(report["shop_rewards"], ads["rewarded"]) << report.dump(2);
    // Once in a run the bot turns the joystick's graphics off in the settings and on again.
    EXPECT_NE(run.output.find("settings: joystick hidden"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("settings: joystick shown again"), std::string::npos);

    const auto prefs = RunGame({"--data-dir", data, "--print-prefs"}, dir.Path());
    ASSERT_EQ(prefs.status, 0) << prefs.output;
    EXPECT_NE(prefs.output.find("watch_ads_times=" + std::to_string(ads["rewarded"].get<int>()) + "\n"),
              std::string::npos)
        << prefs.output;
    EXPECT_NE(prefs.output.find("\"JoystickVisibility\":true"), std::string::npos) << prefs.output;
}

}  // namespace
