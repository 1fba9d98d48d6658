#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "WindowPng.h"

namespace {

using E2e::Png;
using E2e::RunGame;
using E2e::TempDir;

// The first object of this name in a scene file's tree, or null.
const nlohmann::json* FindObject(const nlohmann::json& object, const std::string& name) {
    if (object.value("name", "") == name) return &object;
    for (const char* list : {"objects", "children"}) {
        if (!object.contains(list)) continue;
        for (const auto& child : object[list])
            if (const nlohmann::json* found = FindObject(child, name)) return found;
    }
    return nullptr;
}

// A shade of the bills' colour, as the light and shade of the scene make it: the same green
// with red and blue in the same proportions to it, blue below red. The signs' cash icons, the
// plants and the green rugs are greens of other proportions.
struct BillGreen {
    double redPerGreen = 0.0;
    double bluePerGreen = 0.0;

    bool operator()(int r, int g, int b) const {
        return g >= 60 && g > r && g > b && b < r && std::abs(static_cast<double>(r) / g - redPerGreen) < 0.05 &&
               std::abs(static_cast<double>(b) / g - bluePerGreen) < 0.03;
    }
};

// From the pack of bills that the cash pool copies.
BillGreen ShippedBillGreen() {
    std::ifstream in(std::string(BELLHOP_ASSETS_DIR) + "/scenes/Entry.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    const nlohmann::json* pack = FindObject(scene, "CashPack");
    const nlohmann::json* bills = pack ? FindObject(*pack, "Bills") : nullptr;
    if (!bills) return {};
    for (const auto& component : (*bills)["components"]) {
        if (component["type"] != "MeshShape") continue;
        const auto& c = component["color"];
        return {c[0].get<double>() / c[1].get<double>(), c[2].get<double>() / c[1].get<double>()};
    }
    return {};
}

struct Rect {
    double x0, y0, x1, y1;
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// What the picture shows in a square about a point, leaving out what the signs and buttons cover.
struct Spot {
    int open = 0;   // pixels not covered
    int bills = 0;  // of those, bill green
};

Spot Look(const Png& png, const std::vector<Rect>& covered, double cx, double cy, int half,
          const BillGreen& green) {
    Spot spot;
    for (int y = static_cast<int>(cy) - half; y <= static_cast<int>(cy) + half; ++y)
        for (int x = static_cast<int>(cx) - half; x <= static_cast<int>(cx) + half; ++x) {
            if (x < 0 || y < 0 || x >= png.width || y >= png.height) continue;
            bool hidden = false;
            for (const Rect& r : covered) hidden = hidden || r.Contains(x, y);
            if (hidden) continue;
            ++spot.open;
            const unsigned char* p = png.At(x, y);
            if (green(p[0], p[1], p[2])) ++spot.bills;
        }
    return spot;
}

// Money must be seen, not only counted: after guests checked in and a room was bought, the
// window shows bill green where the report puts a pile with money and each pack in flight, and
// none where a pile is empty.
TEST(WindowMoneyTest, PilesAndFlyingPacksShowTheirBills) {
    const BillGreen green = ShippedBillGreen();
    ASSERT_GT(green.redPerGreen, 0.0) << "no bill colour found in the cash pack of scenes/Entry.json";

    TempDir dir("money");
    const std::string data = (dir.Path() / "data").string();
    // Headless first, on its virtual clock: a minute of the bot's play in under a second.
    auto played = RunGame({"--headless", "--autoplay", "--seed", "1", "--game-seconds", "55", "--data-dir", data},
                          dir.Path());
    ASSERT_EQ(played.status, 0) << played.output;
    ASSERT_GE(played.report["guests_checked_in"].get<int>(), 1);
    ASSERT_GE(played.report["purchases"]["Room"].get<int>(), 1) << "no payment made";

    // Then the window from that save, on the virtual clock too, so that frame 262 is the same
    // moment in every build: the bot has just taken the bought room's takings (their packs are
    // halfway to the player) and the reception's pile holds a guest's fee. A landscape window
    // shows the whole floor, so the piles are rarely under a sign.
    const auto shot = dir.Path() / "money.png";
    auto run = RunGame({"--window", "1280x720", "--virtual-clock", "--render-scale", "1", "--autoplay", "--seed",
                        "1", "--frames", "262", "--screenshot", shot.string(), "--data-dir", data},
                       dir.Path(), {"SDL_VIDEODRIVER=offscreen", E2e::kNoLeakCheck});
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(run.report.contains("screen"));
    const nlohmann::json& screen = run.report["screen"];
    const Png png = E2e::ReadPng(shot);
    ASSERT_EQ(png.width, 1280);
    ASSERT_EQ(png.height, 720);

    std::vector<Rect> covered;
    for (const char* list : {"signs", "keep_out"})
        for (const auto& r : screen[list]) covered.push_back({r[0], r[1], r[2], r[3]});

    // A pile's packs lie within about 20 pixels of its place here, a flying pack within 8.
    constexpr int kPile = 24;
    constexpr int kPack = 9;
    constexpr int kPileArea = (2 * kPile + 1) * (2 * kPile + 1);
    struct Place {
        double x, y;
    };
    std::vector<Place> money;
    int pilesSeen = 0;
    for (const auto& pile : screen["cash_piles"]) {
        if (pile[2].get<long long>() <= 0) continue;
        money.push_back({pile[0], pile[1]});
        const Spot spot = Look(png, covered, pile[0], pile[1], kPile, green);
        if (spot.open < kPileArea / 2) continue;  // mostly under a sign
        ++pilesSeen;
        EXPECT_GE(spot.bills, 40) << "pile of " << pile[2] << " at " << pile[0] << "," << pile[1];
    }
    int packsSeen = 0;
    for (const auto& pack : screen["cash_packs"]) {
        money.push_back({pack[0], pack[1]});
        const Spot spot = Look(png, covered, pack[0], pack[1], kPack, green);
        if (spot.open == 0) continue;
        ++packsSeen;
        EXPECT_GE(spot.bills, 8) << "pack in flight at " << pack[0] << "," << pack[1];
    }
    // Without these the check above says nothing; the moment has moved (a change of the bot or
    // of the first hotel) and the frame count wants choosing again.
    ASSERT_GE(pilesSeen, 1) << "no pile with money in view at the last frame: " << screen.dump();
    ASSERT_GE(packsSeen, 1) << "no pack in flight in view at the last frame: " << screen.dump();

    // The control: an empty pile's place, away from all money, shows no bill green at all.
    int emptySeen = 0;
    for (const auto& pile : screen["cash_piles"]) {
        if (pile[2].get<long long>() > 0) continue;
        bool nearMoney = false;
        for (const Place& m : money)
            nearMoney = nearMoney || std::hypot(m.x - pile[0].get<double>(), m.y - pile[1].get<double>()) < 80.0;
        const Spot spot = Look(png, covered, pile[0], pile[1], kPile, green);
        if (nearMoney || spot.open < kPileArea / 2) continue;
        ++emptySeen;
        EXPECT_EQ(spot.bills, 0) << "empty pile at " << pile[0] << "," << pile[1];
    }
    EXPECT_GE(emptySeen, 1) << "no empty pile in view to compare with";
}

}  // namespace
