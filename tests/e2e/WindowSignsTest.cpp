#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

struct Rect {
    double x0, y0, x1, y1;
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::vector<Rect> Rects(const nlohmann::json& list) {
    std::vector<Rect> out;
    for (const auto& r : list) out.push_back({r[0], r[1], r[2], r[3]});
    return out;
}

// A new hotel in a portrait and a landscape window: every sign lies inside the window, off the
// buttons and the top bar, off every other sign and off the guide arrow; the arrow lies inside the
// window, off the buttons, and right over its place (the signs make way for it: an arrow nudged far
// off points at something else).
TEST(WindowSignsTest, SignsReadInPortraitAndLandscape) {
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{540, 960}, {1280, 720}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        TempDir dir("signs" + size);
        auto run = RunGame({"--window", size, "--frames", "90", "--seed", "1", "--data-dir",
                            (dir.Path() / "data").string()},
                           dir.Path(), {"SDL_VIDEODRIVER=offscreen", E2e::kNoLeakCheck});
        ASSERT_EQ(run.status, 0) << size << ": " << run.output;
        ASSERT_TRUE(run.report.contains("screen")) << size;
        const std::vector<Rect> signs = Rects(run.report["screen"]["signs"]);
        const std::vector<Rect> keepOut = Rects(run.report["screen"]["keep_out"]);
        const std::vector<Rect> arrows = Rects(run.report["screen"]["arrows"]);
        ASSERT_EQ(arrows.size(), 1u) << size << ": a new player is shown the way";
        const Rect& arrow = arrows[0];
        EXPECT_TRUE(arrow.x0 >= 0 && arrow.y0 >= 0 && arrow.x1 <= width && arrow.y1 <= height) << size;
        for (const Rect& k : keepOut) EXPECT_FALSE(arrow.Overlaps(k)) << size << " arrow under a button";
        const auto& place = run.report["screen"]["arrow_places"][0];
        const double length = arrow.y1 - arrow.y0;
        EXPECT_LT(std::abs((arrow.x0 + arrow.x1) / 2 - place[0].get<double>()), length) << size;
        EXPECT_LT(std::abs(arrow.y1 - place[1].get<double>()), length) << size;
        // The new hotel offers a room and an area: their signs are shown.
        EXPECT_GE(signs.size(), 2u) << size;
        EXPECT_GE(keepOut.size(), 4u) << size << ": the four round buttons at least";
        for (std::size_t i = 0; i < signs.size(); ++i) {
            const Rect& s = signs[i];
            EXPECT_TRUE(s.x0 >= 0 && s.y0 >= 0 && s.x1 <= width && s.y1 <= height) << size << " sign " << i;
            EXPECT_FALSE(s.Overlaps(arrow)) << size << " sign " << i << " over the arrow";
            for (std::size_t j = i + 1; j < signs.size(); ++j)
                EXPECT_FALSE(s.Overlaps(signs[j])) << size << " signs " << i << " and " << j;
            for (const Rect& k : keepOut)
                EXPECT_FALSE(s.Overlaps(k)) << size << " sign " << i << " under a button at " << k.x0 << ","
                                            << k.y0;
        }
    }
}

// Cash on the floor is what a player walks to: no sign covers a pile with money. A portrait window
// a minute into the game, where a bought room's pile lies just under the room's upgrade sign.
TEST(WindowSignsTest, SignsKeepOffTheCashOnTheFloor) {
    TempDir dir("signs-cash");
    const std::string data = (dir.Path() / "data").string();
    auto played = RunGame({"--headless", "--autoplay", "--seed", "1", "--game-seconds", "55", "--data-dir", data},
                          dir.Path());
    ASSERT_EQ(played.status, 0) << played.output;
    auto run = RunGame({"--window", "540x960", "--virtual-clock", "--autoplay", "--seed", "1", "--frames", "156",
                        "--data-dir", data},
                       dir.Path(), {"SDL_VIDEODRIVER=offscreen", E2e::kNoLeakCheck});
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json& screen = run.report["screen"];
    const std::vector<Rect> signs = Rects(screen["signs"]);
    int piles = 0;
    for (const auto& pile : screen["cash_piles"]) {
        if (pile[2].get<long long>() <= 0) continue;
        ++piles;
        // The stack stands a little above its place on the floor.
        const Rect stack{pile[0].get<double>() - 8, pile[1].get<double>() - 16, pile[0].get<double>() + 8,
                         pile[1].get<double>()};
        for (std::size_t i = 0; i < signs.size(); ++i)
            EXPECT_FALSE(stack.Overlaps(signs[i])) << "sign " << i << " over the pile of " << pile[2] << " at "
                                                   << pile[0] << "," << pile[1];
    }
    ASSERT_GE(piles, 2) << "the moment has moved: " << screen.dump();
    EXPECT_GE(signs.size(), 3u);
}

}  // namespace
