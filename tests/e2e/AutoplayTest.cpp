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

    // The time line: a sample at every whole game minute, in order, counting what the report counts.
    const auto& timeline = report["timeline"];
    ASSERT_EQ(timeline.size(), 10u) << report.dump(2);
    for (std::size_t i = 0; i < timeline.size(); ++i) {
        const double at = timeline[i]["s"].get<double>();
        EXPECT_GE(at, 60.0 * static_cast<double>(i + 1));
        EXPECT_LT(at, 60.0 * static_cast<double>(i + 1) + 0.1);
        EXPECT_EQ(timeline[i]["hotel"], 1);
        if (i > 0) {
            EXPECT_GE(timeline[i]["guests_checked_in"], timeline[i - 1]["guests_checked_in"]);
        }
    }
    int purchases = 0;
    for (const auto& [type, count] : report["purchases"].items()) {
        purchases += count.get<int>();
        EXPECT_EQ(report["purchase_seconds"][type].size(), count.get<std::size_t>()) << type;
    }
    EXPECT_EQ(report["purchase_log"].size(), static_cast<std::size_t>(purchases));
    EXPECT_LE(timeline.back()["purchases"].get<int>(), purchases);
    EXPECT_EQ(report["level_up_log"].size(), report["level_ups"].get<std::size_t>());
    // Waiting spans lie inside the run and do not overlap.
    double last = 0.0;
    for (const auto& span : report["autoplay_waits"]) {
        EXPECT_GE(span["from"].get<double>(), last);
        EXPECT_GE(span["to"].get<double>(), span["from"].get<double>());
        last = span["to"].get<double>();
    }
    EXPECT_LE(last, 600.05);
}

TEST(AutoplayTest, TheSameSeedPlaysTheSameRun) {
    TempDir dir("autoplay-seed");
    auto first = Autoplay(dir, 200, "a");
    auto second = Autoplay(dir, 200, "b");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    ASSERT_GE(first.report["purchases"].value("Room", 0), 1) << "the run does something worth comparing";
    for (const char* wallClock : {"wall_seconds", "timing"}) {
        first.report.erase(wallClock);
        second.report.erase(wallClock);
    }
    EXPECT_EQ(first.report, second.report) << first.report.dump(2) << "\n" << second.report.dump(2);
}

}  // namespace
