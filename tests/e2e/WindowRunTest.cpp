#include <gtest/gtest.h>

#include <vector>

#include "GameProcess.h"
#include "WindowPng.h"

namespace {

using E2e::Png;
using E2e::ReadPng;
using E2e::RunGame;
using E2e::TempDir;

// Offscreen OpenGL draws the same pixels as a screen would, without one.
const std::vector<std::string> kOffscreen = {"SDL_VIDEODRIVER=offscreen", E2e::kNoLeakCheck};

TEST(WindowRunTest, ScreenshotShowsTheHotelAtTheWindowSize) {
    TempDir dir("shot");
    const auto shot = dir.Path() / "shot.png";
    auto run = RunGame(
        {"--frames", "120", "--screenshot", shot.string(), "--data-dir", (dir.Path() / "data").string()},
        dir.Path(), kOffscreen);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.report["frames"], 120);
    EXPECT_EQ(run.report["errors"], 0) << run.output;
    EXPECT_EQ(run.report["state"], "Game::States::GamePlayState");
    EXPECT_GT(run.report["frame_ms_median"].get<double>(), 0.0);

    const Png png = ReadPng(shot);
    EXPECT_EQ(png.width, 540);
    EXPECT_EQ(png.height, 960);
    // The floor, the furniture in light and shade and the background: far more than one colour.
    EXPECT_GT(png.colors.size(), 4u);

    // Over the hotel, below the top bar and left of the side buttons, nothing but the signs is
    // dark navy: the new hotel's room and area signs are drawn on their pills, with white letters.
    const auto navy = [](int r, int g, int b) { return r < 70 && g < 70 && b > r + 15 && b < 110; };
    const auto white = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
    // Navy needs blue more than 15 above red, so (30, 40, 80) counts but a dark grey (40, 40, 40)
    // does not. The rectangle holds 430 * 700 = 301000 pixels, of which more than 400 must match.
    EXPECT_GT(png.Count(0, 200, 430, 900, navy), 400);
    EXPECT_GT(png.Count(0, 200, 430, 900, white), 40);
}

TEST(WindowRunTest, WindowOptionSetsThePictureSize) {
    TempDir dir("size");
    const auto shot = dir.Path() / "small.png";
    // A size unlike the 540 by 960 seen without the option shows that the option took effect.
    auto run = RunGame({"--window", "320x400", "--frames", "3", "--screenshot", shot.string(), "--data-dir",
                        (dir.Path() / "data").string()},
                       dir.Path(), kOffscreen);
    ASSERT_EQ(run.status, 0) << run.output;
    const Png png = ReadPng(shot);
    EXPECT_EQ(png.width, 320);
    EXPECT_EQ(png.height, 400);
}

// The 3D view drawn at half the resolution still fills the window, under screens drawn at full
// resolution; a scale out of range is a usage error.
TEST(WindowRunTest, ALowerRenderScaleFillsTheWindowUnderSharpScreens) {
    TempDir dir("scale");
    const auto shot = dir.Path() / "half.png";
    auto run = RunGame({"--render-scale", "0.5", "--frames", "60", "--screenshot", shot.string(), "--data-dir",
                        (dir.Path() / "data").string()},
                       dir.Path(), kOffscreen);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_DOUBLE_EQ(run.report["render_scale"].get<double>(), 0.5);
    EXPECT_EQ(run.report["render_scale_changes"], 0);
    const Png png = ReadPng(shot);
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);
    const auto background = [](int r, int g, int b) { return r > 240 && g > 225 && g < 245 && b > 200 && b < 225; };
    // The floor reaches the window's lower half (the picture is stretched, not drawn in a corner).
    EXPECT_LT(png.Count(0, 700, 540, 960, background), 540 * 260 / 2);
    const auto white = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
    EXPECT_GT(png.Count(0, 200, 430, 900, white), 40);

    for (const char* bad : {"0", "1.5", "half"}) {
        auto refused = RunGame({"--render-scale", bad, "--frames", "1", "--data-dir", (dir.Path() / "bad").string()},
                               dir.Path(), kOffscreen);
        EXPECT_NE(refused.status, 0) << bad;
        EXPECT_NE(refused.output.find("render-scale"), std::string::npos) << bad << ": " << refused.output;
    }
}

TEST(WindowRunTest, BadWindowSizeIsAUsageError) {
    TempDir dir("badsize");
    // In turn: no height, no width, a well-formed size that is still refused, a third number, and
    // no numbers at all.
    for (const char* size : {"540", "x960", "10x10", "540x960x2", "wide"}) {
        auto run = RunGame({"--window", size, "--frames", "1", "--data-dir", (dir.Path() / "data").string()},
                           dir.Path(), kOffscreen);
        EXPECT_NE(run.status, 0) << size;
        EXPECT_NE(run.output.find("WxH"), std::string::npos) << size << ": " << run.output;
    }
    // All five runs shared this folder name, so none of them may have got as far as creating it.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data"));
}

TEST(WindowRunTest, NoDisplayIsOneClearErrorAndTheSaveIsUntouched) {
    TempDir dir("nodisplay");
    const auto data = dir.Path() / "data";
    // Names without '=' are removed from the game's environment, so a display on the machine
    // running the tests cannot be picked up.
    auto run = RunGame({"--frames", "10", "--data-dir", data.string()}, dir.Path(),
                       {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("bellhop: cannot open a window: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("; use --headless"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(data / "bellhop.sqlite"));

    // Headless needs no display at all.
    auto headless = RunGame({"--headless", "--frames", "10", "--data-dir", data.string()}, dir.Path(),
                            {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    // The same data folder is used again, so the refused run must not have left it unusable.
    EXPECT_EQ(headless.status, 0) << headless.output;
}

}  // namespace
