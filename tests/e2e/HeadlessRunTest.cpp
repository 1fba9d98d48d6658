/*
 * Runs the game without a window and checks a normal start and two failing ones by exit status,
 * printed text and files left behind. Each test works in its own temporary folder, so the save
 * under it always starts out absent. The failing runs must end with status 2 and name what was
 * wrong, be it a scene field or a folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GameProcess.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

TEST(HeadlessRunTest, NewSaveReachesThePlayState) {
    TempDir dir("run");
    auto run = RunGame({"--headless", "--frames", "600", "--data-dir", (dir.Path() / "data").string()}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.report["frames"], 600);
    EXPECT_EQ(run.report["state"], "Game::States::GamePlayState");
    EXPECT_EQ(run.report["errors"], 0) << run.output;

    // Each search gives the first place the text occurs, so comparing the positions compares when
    // each state was first entered.
    const auto init = run.output.find("Change state Game::States::GameInitializeState");
    const auto load = run.output.find("Change state Game::States::GameLoadLevelState");
    const auto play = run.output.find("Change state Game::States::GamePlayState");
    ASSERT_NE(init, std::string::npos) << run.output;
    ASSERT_NE(load, std::string::npos) << run.output;
    ASSERT_NE(play, std::string::npos) << run.output;
    EXPECT_LT(init, load);
    EXPECT_LT(load, play);
}

TEST(HeadlessRunTest, BrokenSceneStopsBeforeTheSaveIsTouched) {
    TempDir dir("broken");
    const auto assets = E2e::CopyAssets(dir.Path());
    const auto hotel = assets / "scenes" / "Hotel1.json";
    std::string text;
    {
        std::ifstream in(hotel);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A field of the wrong type on the level view.
    const std::string from = "\"_unitSpawnPoint\": \"./Points/Spawn\"";
    const auto at = text.find(from);
    // If the scene no longer holds this exact text, the test stops here rather than run the game
    // on unbroken assets.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"_unitSpawnPoint\": 42");
    // The unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before the game reads it.
    std::ofstream(hotel) << text;

    const auto data = dir.Path() / "data";
    auto run = RunGame({"--headless", "--frames", "60", "--assets", assets.string(), "--data-dir", data.string()},
                       dir.Path());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("scenes/Hotel1.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("_unitSpawnPoint"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(data / "bellhop.sqlite"));
}

TEST(HeadlessRunTest, UnusableProfileFolderIsAClearError) {
    TempDir dir("profile");
    // A regular file stands where a parent folder is needed, so no "data" folder can be made
    // beneath it.
    const auto blocker = dir.Path() / "file";
    std::ofstream(blocker) << "not a folder";
    auto run = RunGame({"--headless", "--frames", "10", "--data-dir", (blocker / "data").string()}, dir.Path());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find((blocker / "data").string()), std::string::npos) << run.output;
}

}  // namespace
