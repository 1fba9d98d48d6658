#include <gtest/gtest.h>

#include "GameProcess.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

E2e::GameRun Autoplay(const TempDir& dir, int gameSeconds, const std::string& tag) {
    return RunGame({"--headless", "--quiet", "--autoplay", "--seed", "1", "--game-seconds",
                    std::to_string(gameSeconds), "--data-dir", (dir.Path() / ("data-" + tag)).string()},
                   dir.Path());
}

TEST(AutoplayTest, FromANewSaveTheBotBuysRoomsAndAToiletBlockAndChecksInGuests) {
    TempDir dir("autoplay");
    const auto run = Autoplay(dir, 600, "a");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto& report = run.report;
    EXPECT_EQ(report["errors"], 0) << run.output;
    EXPECT_EQ(report["state"], "Game::States::GamePlayState");
    // The run ends on the game clock, within a frame of the time asked for.
    EXPECT_GE(report["game_seconds"].get<double>(), 600.0);
    EXPECT_LT(report["game_seconds"].get<double>(), 600.05);

    EXPECT_GE(report["purchases"].value("Room", 0), 2) << report.dump(2);
    EXPECT_GE(report["guests_checked_in"].get<int>(), 15) << report.dump(2);
    // Guests that checked in also slept, left dirty rooms, paid and went home.
    EXPECT_GE(report["rooms_cleaned"].get<int>(), 10) << report.dump(2);
    EXPECT_GE(report["guests_left"].get<int>(), 10) << report.dump(2);
    EXPECT_GT(report["cash_collected"].get<int>(), 0) << report.dump(2);
    // The first toilet block is bought, used, and a cabin that ran out gets paper from the store.
    EXPECT_GE(report["purchases"].value("WC", 0), 1) << report.dump(2);
    EXPECT_GT(report["toilet_visits"].get<int>(), 0) << report.dump(2);
    EXPECT_GT(report["supplies_delivered"].get<int>(), 0) << report.dump(2);
    EXPECT_GT(report["autoplay_presses"].get<int>(), 0);
    ASSERT_EQ(report["player"].size(), 3u);
}

TEST(AutoplayTest, TheSameSeedPlaysTheSameRun) {
    TempDir dir("autoplay-seed");
    auto first = Autoplay(dir, 200, "a");
    auto second = Autoplay(dir, 200, "b");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    ASSERT_GE(first.report["purchases"].value("Room", 0), 1) << "the run does something worth comparing";
    first.report.erase("wall_seconds");
    second.report.erase("wall_seconds");
    EXPECT_EQ(first.report, second.report) << first.report.dump(2) << "\n" << second.report.dump(2);
}

}  // namespace
