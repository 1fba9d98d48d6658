#include <gtest/gtest.h>

#include "GameProcess.h"
#include "engine/Store/KeyValueStore.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

// Hotel 1 of the shipped build at its last level with every area bought and cash to spare: the bot
// buys what is left, the elevator last, rides it, takes the next hotel in the hotels list and plays on
// there.
TEST(JourneyTest, TheBotBuysTheElevatorRidesItAndPlaysOnInTheNextHotel) {
    TempDir dir("journey");
    const auto data = dir.Path() / "data";
    ASSERT_EQ(RunGame({"--headless", "--quiet", "--frames", "1", "--data-dir", data.string()}, dir.Path()).status,
              0);
    {
        Engine::Store::KeyValueStore store;
        store.Open(data / "bellhop.sqlite");
        store.SetString("model", R"({"Cash":20000,"Hotel":1})");
        store.SetInt("HotelLvl1", 4);
        store.SetInt("IsPurchasedHotel1Area2", 1);
        store.SetInt("IsPurchasedHotel1Area3", 1);
        store.Close();
    }
    const auto run = RunGame({"--headless", "--quiet", "--autoplay", "--seed", "1", "--game-seconds", "400",
                              "--data-dir", data.string()},
                             dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const auto& report = run.report;
    EXPECT_EQ(report["errors"], 0) << run.output;
    EXPECT_EQ(report["purchases"].value("Elevator", 0), 1) << report.dump(2);
    EXPECT_EQ(report["hotels_visited"], nlohmann::json::array({1, 2})) << report.dump(2);
    ASSERT_EQ(report["hotel_seconds"].size(), 2u);
    EXPECT_LT(report["hotel_seconds"][0].get<double>(), report["hotel_seconds"][1].get<double>());
    EXPECT_EQ(report["hotel"], 2);
    // Played on: something was bought in hotel 2 after the trip.
    bool boughtThere = false;
    for (const auto& moment : report["purchase_log"]) boughtThere = boughtThere || moment["hotel"] == 2;
    EXPECT_TRUE(boughtThere) << report.dump(2);

    // The save remembers the trip and the elevator; hotel 1 keeps what it had.
    const auto prefs = RunGame({"--data-dir", data.string(), "--print-prefs"}, dir.Path());
    EXPECT_NE(prefs.output.find("\"Hotel\":2"), std::string::npos) << prefs.output;
    EXPECT_NE(prefs.output.find("IsPurchasedHotel1Elevator2=1"), std::string::npos) << prefs.output;
    EXPECT_NE(prefs.output.find("HotelLvl1=4"), std::string::npos) << prefs.output;
}

}  // namespace
