/*
 * Checks how the game loads its saved record and progress values: a good record carries over, an
 * unreadable one is set aside, and numbers out of range are clamped. The tests write values
 * straight into the store, run the game headless on the same folder and read the outcome from the
 * report, the output and the store. Each store used for writing is closed before the game starts,
 * so the game process finds finished data.
 */
#include <gtest/gtest.h>

#include "GameProcess.h"
#include "engine/Store/KeyValueStore.h"

namespace {

using E2e::RunGame;
using E2e::TempDir;

TEST(SavedRecordTest, SecondRunStartsFromTheFirstRunsRecord) {
    TempDir dir("record");
    const std::string data = (dir.Path() / "data").string();
    ASSERT_EQ(RunGame({"--headless", "--frames", "120", "--data-dir", data}, dir.Path()).status, 0);

    auto prefs = RunGame({"--data-dir", data, "--print-prefs"}, dir.Path());
    ASSERT_EQ(prefs.status, 0) << prefs.output;
    const auto at = prefs.output.find("model={\"Player\":0,\"Cash\":");
    ASSERT_NE(at, std::string::npos) << prefs.output;
    // Members in their fixed order.
    const std::string line = prefs.output.substr(at, prefs.output.find('\n', at) - at);
    // The line starts with model={ so "Player" is found at 7, past the initial 0; each later
    // member must then lie beyond the one before it.
    std::size_t last = 0;
    for (const char* member : {"\"Player\"", "\"Cash\"", "\"Hotel\"", "\"IsNoAds\"", "\"InventoryTypes\"",
                               "\"JoystickVisibility\""}) {
        const auto pos = line.find(member);
        ASSERT_NE(pos, std::string::npos) << member << " in " << line;
        EXPECT_GT(pos, last) << member;
        last = pos;
    }

    {
        Engine::Store::KeyValueStore store;
        store.Open(dir.Path() / "data" / "bellhop.sqlite");
        // A shorter record than the game writes: the members left out must not make it unreadable.
        store.SetString("model", R"({"Player":0,"Cash":1234,"Hotel":1})");
        store.Close();
    }
    auto second = RunGame({"--headless", "--frames", "120", "--data-dir", data}, dir.Path());
    ASSERT_EQ(second.status, 0) << second.output;
    prefs = RunGame({"--data-dir", data, "--print-prefs"}, dir.Path());
    // The second run has no --autoplay, so no bot earns or spends and the 1234 must come back
    // unchanged.
    EXPECT_NE(prefs.output.find("\"Cash\":1234"), std::string::npos) << prefs.output;
}

TEST(SavedRecordTest, UnreadableRecordIsKeptAsideAndANewGameIsPlayed) {
    // Broken JSON, and JSON that is not a record at all.
    for (const std::string text : {"{\"Cash\": 99, broken", "42", "[1, 2]", "\"model\""}) {
        SCOPED_TRACE(text);
        TempDir dir("corrupt");
        const auto data = dir.Path() / "data";
        {
            // Written before the game's first run here, so its first load meets the bad text.
            Engine::Store::KeyValueStore store;
            store.Open(data / "bellhop.sqlite");
            store.SetString("model", text);
            store.Close();
        }
        auto run = RunGame({"--headless", "--frames", "120", "--data-dir", data.string()}, dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.report["state"], "Game::States::GamePlayState");
        EXPECT_EQ(run.report["errors"], 1) << run.output;  // the one logged exception

        Engine::Store::KeyValueStore store;
        store.Open(data / "bellhop.sqlite");
        // The old text must survive exactly, while "model" itself gets a fresh record.
        EXPECT_EQ(store.GetString("model.unreadable"), text);
        // The first text names Cash 99, so a 0 here also shows that nothing was salvaged from it.
        EXPECT_NE(store.GetString("model").find("\"Cash\":0"), std::string::npos);
    }
}

TEST(SavedRecordTest, OutOfRangeValuesAreClampedWithOneWarningAndNewerMembersKept) {
    TempDir dir("ranges");
    const auto data = dir.Path() / "data";
    {
        Engine::Store::KeyValueStore store;
        store.Open(data / "bellhop.sqlite");
        // The cash is the largest signed 64-bit number, so adding even 1 would overflow. "Pets"
        // stands for a member this build does not know.
        store.SetString("model", R"({"Player":0,"Cash":9223372036854775807,"Hotel":1,"Pets":{"cat":2}})");
        store.SetInt("HotelLvl1", -3);
        store.SetInt("HotelProgress1", 2147483647);
        store.SetString("CashHotel1Reception0", "9223372036854775807");
        store.Close();
    }
    // The bot collects and pays, so the record is saved again.
    auto run = RunGame({"--headless", "--autoplay", "--frames", "1200", "--data-dir", data.string()}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.report["state"], "Game::States::GamePlayState");
    EXPECT_EQ(run.report["errors"], 0) << run.output;
    // Each clamped value is told once, however often it is read.
    for (const char* key : {"'model.Cash'", "'HotelLvl1'", "'HotelProgress1'", "'CashHotel1Reception0'"}) {
        // The quotes belong to the search, so a longer key that merely contains this one does not
        // count. Searching again from first + 1 finds a second warning, if there is one.
        const auto first = run.output.find(key);
        EXPECT_NE(first, std::string::npos) << key << "\n" << run.output;
        EXPECT_EQ(run.output.find(key, first + 1), std::string::npos) << key << "\n" << run.output;
    }

    Engine::Store::KeyValueStore store;
    store.Open(data / "bellhop.sqlite");
    const std::string model = store.GetString("model");
    EXPECT_NE(model.find(R"("Pets":{"cat":2})"), std::string::npos) << model;
    // Also proves that the record was written again: the text put in above already holds "Pets",
    // so the check before this would pass on an untouched record.
    EXPECT_EQ(model.find("9223372036854775807"), std::string::npos) << model;
}

}  // namespace
