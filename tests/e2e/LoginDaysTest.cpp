/*
 * Runs the game several times on one data folder, with --now giving each run its date, and checks
 * what carries over from run to run. Short headless runs build up the login days, then a bot run
 * or --print-prefs shows the result. The order of the runs matters, since each starts from the
 * store the one before it left.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

TEST(LoginDaysTest, ThreeStartsOnConsecutiveDaysUnlockTheThreeDayCharacterAndTheBotPlaysIt) {
    TempDir dir("login");
    const std::string data = (dir.Path() / "data").string();
    for (const char* now : {"2027-01-05T09:00", "2027-01-06T09:30", "2027-01-07T10:00"}) {
        const auto run =
            RunGame({"--headless", "--frames", "60", "--data-dir", data, "--now", now}, dir.Path());
        ASSERT_EQ(run.status, 0) << now << ": " << run.output;
    }
    const auto prefs = RunGame({"--data-dir", data, "--print-prefs"}, dir.Path());
    // The newline closes the value: without it, login_days=30 would match too.
    EXPECT_NE(prefs.output.find("login_days=3\n"), std::string::npos) << prefs.output;
    EXPECT_NE(prefs.output.find("login_date=2027-01-07T10:00:00\n"), std::string::npos) << prefs.output;

    // The bot opens the gallery, selects the newly unlocked character and plays on with it.
    const auto play = RunGame(
        {"--headless", "--autoplay", "--game-seconds", "20", "--data-dir", data, "--now", "2027-01-07T18:00"},
        dir.Path());
    ASSERT_EQ(play.status, 0) << play.output;
    // A report without the member yields -1, which fails the check instead of passing for
    // character 0.
    EXPECT_EQ(play.report.value("player_index", -1), 1) << play.output;
    EXPECT_EQ(play.report.value("errors", -1), 0) << play.output;
    EXPECT_EQ(play.report.value("state", std::string()), "Game::States::GamePlayState");
}

TEST(LoginDaysTest, QuittingWhileTheGalleryShowsAnotherCharacterEndsAndKeepsTheSavedOne) {
    TempDir dir("quitgallery");
    const std::string data = (dir.Path() / "data").string();
    for (const char* now : {"2027-01-05T09:00", "2027-01-06T09:00", "2027-01-07T09:00"})
        ASSERT_EQ(RunGame({"--headless", "--frames", "60", "--data-dir", data, "--now", now}, dir.Path()).status, 0);
    // The bot opens the gallery at about 5 s, previews the unlocked character at about 5.8 s and
    // selects it at about 6.6 s: the run ends between the last two.
    const auto play = RunGame(
        {"--headless", "--autoplay", "--game-seconds", "6.2", "--data-dir", data, "--now", "2027-01-07T18:00"},
        dir.Path());
    ASSERT_EQ(play.status, 0) << play.output;
    // Shows that the run got as far as the preview. Without it, a run that ended before the
    // gallery opened would pass the two checks below.
    ASSERT_NE(play.output.find("players gallery: previewing character 1"), std::string::npos) << play.output;
    EXPECT_EQ(play.output.find("players gallery: selected"), std::string::npos) << play.output;
    EXPECT_EQ(play.report.value("player_index", -1), 0) << play.output;
    EXPECT_EQ(play.report.value("errors", -1), 0) << play.output;
}

TEST(LoginDaysTest, ANowThatIsNoDateIsRefusedBeforeAnythingIsTouched) {
    TempDir dir("badnow");
    const auto data = dir.Path() / "data";
    // 30 February has the right form but is no day of the calendar, so checking the pattern alone
    // would let it through.
    const auto run =
        RunGame({"--headless", "--frames", "5", "--data-dir", data.string(), "--now", "2027-02-30T09:00"},
                dir.Path());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("--now"), std::string::npos) << run.output;
    // No store file means the refusal came before the save was created.
    EXPECT_FALSE(std::filesystem::exists(data / "bellhop.sqlite"));
}

}  // namespace
