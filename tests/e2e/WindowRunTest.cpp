#include <gtest/gtest.h>
#include <stb_image.h>

#include <set>

#include "GameProcess.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

// Offscreen OpenGL draws the same pixels as a screen would, without one.
const std::vector<std::string> kOffscreen = {"SDL_VIDEODRIVER=offscreen"};

struct Png {
    int width = 0;
    int height = 0;
    std::set<unsigned> colors;
};

Png ReadPng(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &png.width, &png.height, &channels, 3);
    if (!pixels) return png;
    for (int i = 0; i < png.width * png.height; ++i) {
        const unsigned char* p = pixels + i * 3;
        png.colors.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    return png;
}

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
}

TEST(WindowRunTest, WindowOptionSetsThePictureSize) {
    TempDir dir("size");
    const auto shot = dir.Path() / "small.png";
    auto run = RunGame({"--window", "320x400", "--frames", "3", "--screenshot", shot.string(), "--data-dir",
                        (dir.Path() / "data").string()},
                       dir.Path(), kOffscreen);
    ASSERT_EQ(run.status, 0) << run.output;
    const Png png = ReadPng(shot);
    EXPECT_EQ(png.width, 320);
    EXPECT_EQ(png.height, 400);
}

TEST(WindowRunTest, BadWindowSizeIsAUsageError) {
    TempDir dir("badsize");
    for (const char* size : {"540", "x960", "10x10", "540x960x2", "wide"}) {
        auto run = RunGame({"--window", size, "--frames", "1", "--data-dir", (dir.Path() / "data").string()},
                           dir.Path(), kOffscreen);
        EXPECT_NE(run.status, 0) << size;
        EXPECT_NE(run.output.find("WxH"), std::string::npos) << size << ": " << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data"));
}

TEST(WindowRunTest, NoDisplayIsOneClearErrorAndTheSaveIsUntouched) {
    TempDir dir("nodisplay");
    const auto data = dir.Path() / "data";
    auto run = RunGame({"--frames", "10", "--data-dir", data.string()}, dir.Path(),
                       {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("bellhop: cannot open a window: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("; use --headless"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(data / "bellhop.sqlite"));

    // Headless needs no display at all.
    auto headless = RunGame({"--headless", "--frames", "10", "--data-dir", data.string()}, dir.Path(),
                            {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(headless.status, 0) << headless.output;
}

}  // namespace
