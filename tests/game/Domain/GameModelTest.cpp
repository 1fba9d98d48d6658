/*
 * Checks how the game model keeps the player's state in a key-value store backed by an SQLite
 * file. The model's own members are saved as one JSON record under a single key, while levels,
 * progress, places and counters have keys of their own. Load builds a new model from the fixture's
 * store, and Committed reads the same file through a second connection, which lets a test tell a
 * value still pending in the store from one that has reached the file. Several tests write raw
 * values into the store first, to see how the model treats content it would not have written
 * itself.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Store/KeyValueStore.h"
#include "game/Config/GameConfig.h"
#include "game/Domain/GameModel.h"

namespace {

using Game::Domain::GameModel;
using Game::Domain::EntityType;
using Game::Domain::InventoryType;
namespace fs = std::filesystem;

class GameModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Together with the process number this gives each test its own folder, even when several
        // processes run the suite at once.
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("bellhop-gamemodel-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        store_.Open(folder_ / "store.sqlite");
        // A new game therefore starts with 250 cash in hotel 1, the numbers by which the tests
        // recognise one.
        config_ = Game::Config::GameConfig::FromJson({{"DefaultCash", 250}, {"DefaultHotel", 1}}, "test");
    }
    void TearDown() override {
        // The store is closed before its file is deleted.
        store_.Close();
        fs::remove_all(folder_);
    }

    // What another reader of the file sees: only what has been flushed. Read-only, so that it never
    // waits for the pending writes of the store under test.
    std::optional<std::string> Committed(const std::string& key) {
        const std::string file = (folder_ / "store.sqlite").string();
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        // The cast lets numbers and texts be compared in the same way, as strings.
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM entries WHERE key = ?1", -1,
                                     &statement, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // Stays empty when the key has no row, which is how a test sees that nothing was written.
        std::optional<std::string> value;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied into the string before the
            // statement is finalized.
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }

    // Sees what the store holds at the moment, including writes that have not been flushed.
    GameModel Load() { return GameModel::Load(config_, store_); }

    fs::path folder_;
    Engine::Store::KeyValueStore store_;
    Game::Config::GameConfig config_;
};

TEST_F(GameModelTest, EmptyStoreGivesANewGameThatIsNotSavedYet) {
    const GameModel model = Load();
    EXPECT_EQ(model.Player, 0);
    EXPECT_EQ(model.Cash, 250);
    EXPECT_EQ(model.Hotel, 1);
    EXPECT_FALSE(model.IsNoAds);
    EXPECT_FALSE(model.JoystickVisibility);
    EXPECT_TRUE(model.InventoryTypes.empty());

    // Without keys, the hotel level and the login days start at 1 and the other counters at 0.
    EXPECT_EQ(model.LoadLvl(), 1);
    EXPECT_EQ(model.LoadProgress(), 0);
    EXPECT_EQ(model.LoadLoginDays(), 1);
    EXPECT_EQ(model.LoadWatchAdsTimes(), 0);
    EXPECT_EQ(model.LoadPlaceCash("Hotel1Room3"), 0);
    EXPECT_EQ(model.LoadPlaceLvl("Hotel1Room3"), 0);
    EXPECT_FALSE(model.LoadPlaceIsUsed("Hotel1Room3"));
    EXPECT_EQ(model.LoadPlaceVisualIndex("Hotel1Room3"), 0);
    EXPECT_EQ(model.LoadVisitsCount("Hotel1WC0"), 0);
    // Loading and asking for defaults must not create the record; that is left to Save.
    EXPECT_FALSE(store_.HasKey("model"));
}

TEST_F(GameModelTest, EntityIdentifiers) {
    // The identifier is the word Hotel, the hotel number, the type name and the index, with no
    // padding or separator. Saved keys are built on it, so a change of format would lose the
    // places already stored.
    EXPECT_EQ(GameModel::GenerateEntityID(1, EntityType::Room, 3), "Hotel1Room3");
    EXPECT_EQ(GameModel::GenerateEntityID(1, EntityType::Elevator, 2), "Hotel1Elevator2");
    EXPECT_EQ(GameModel::GenerateEntityID(2, EntityType::WC, 0), "Hotel2WC0");
    EXPECT_EQ(GameModel::GenerateEntityID(12, EntityType::Reception, 0), "Hotel12Reception0");
    EXPECT_EQ(GameModel::GenerateEntityID(3, EntityType::Soda, 10), "Hotel3Soda10");
}

TEST_F(GameModelTest, FirstRoomAndFirstAreaOfTheCurrentHotelAreBoughtWithoutKeys) {
    GameModel model = Load();
    // Rooms count from 0 and areas from 1, so these two are the first of each. They are owned by
    // rule and not by a stored key, and only in the current hotel: room 0 of hotel 2 becomes owned
    // once the model moves there.
    EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel1Room0"));
    EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel1Area1"));
    EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel1Room1"));
    EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel1Area2"));
    EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel2Room0"));
    model.Hotel = 2;
    EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel2Room0"));

    model.SavePlaceIsPurchased("Hotel1Room1");
    EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel1Room1"));
    // Only a stored 1 means purchased; a 2 does not.
    store_.SetInt("IsPurchasedHotel1Area2", 2);
    EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel1Area2"));
}

TEST_F(GameModelTest, HotelValuesFollowTheCurrentHotel) {
    store_.SetInt("HotelLvl1", 3);
    store_.SetInt("HotelLvl2", 5);
    store_.SetInt("HotelProgress2", 17);
    // The record names hotel 2, so the loads below must read the keys ending in 2 until the hotel
    // is changed.
    store_.SetString("model", R"({"Hotel": 2})");

    GameModel model = Load();
    EXPECT_EQ(model.LoadLvl(), 5);
    EXPECT_EQ(model.LoadProgress(), 17);
    model.Hotel = 1;
    EXPECT_EQ(model.LoadLvl(), 3);
    // No progress was stored for hotel 1, so it reads 0 and not the 17 of the other hotel.
    EXPECT_EQ(model.LoadProgress(), 0);
    model.SaveLvl(4);
    model.SaveProgress(9);
    EXPECT_EQ(store_.GetInt("HotelLvl1"), 4);
    EXPECT_EQ(store_.GetInt("HotelProgress1"), 9);
    // Saving for hotel 1 must leave the values of hotel 2 alone.
    EXPECT_EQ(store_.GetInt("HotelLvl2"), 5);
    EXPECT_EQ(store_.GetInt("HotelProgress2"), 17);
}

TEST_F(GameModelTest, CashBeyond32BitsReadsBackExactly) {
    GameModel model = Load();
    // Larger than 4,294,967,295, so a 32-bit step anywhere on the way would change the number.
    model.Cash = 5'000'000'000;
    model.Save();
    EXPECT_EQ(Load().Cash, 5'000'000'000);

    model.SavePlaceCash("Hotel1Room2", 5'000'000'000);
    // The cash of a place is stored as decimal text, unlike the levels and flags, which are
    // integers.
    EXPECT_EQ(store_.GetString("CashHotel1Room2"), "5000000000");
    EXPECT_EQ(model.LoadPlaceCash("Hotel1Room2"), 5'000'000'000);
}

TEST_F(GameModelTest, SavedValuesOutOfRangeAreClampedAndWrittenBackClamped) {
    // The largest signed 64-bit number, to which not even one more coin could be added without
    // overflow.
    store_.SetString("model", R"({"Player":0,"Cash":9223372036854775807,"Hotel":1})");
    store_.SetInt("HotelLvl1", -3);
    // The largest signed 32-bit number; the clamped progress has to leave room for what play adds.
    store_.SetInt("HotelProgress1", 2'147'483'647);
    store_.SetInt("LvlHotel1Room1", -1);
    store_.SetString("CashHotel1Room2", "-5000000000");
    store_.SetString("CashHotel1Room3", "9223372036854775807");
    store_.Flush();

    GameModel model = Load();
    EXPECT_EQ(model.Cash, GameModel::kMaxSavedCash);
    // The lower bounds differ: a hotel level of -3 becomes 1, while a place level of -1 becomes 0.
    EXPECT_EQ(model.LoadLvl(), 1);
    EXPECT_EQ(model.LoadProgress(), GameModel::kMaxSavedProgress);
    EXPECT_EQ(model.LoadPlaceLvl("Hotel1Room1"), 0);
    EXPECT_EQ(model.LoadPlaceCash("Hotel1Room2"), 0);
    EXPECT_EQ(model.LoadPlaceCash("Hotel1Room3"), GameModel::kMaxSavedCash);
    // What play adds to them next still fits.
    EXPECT_GT(model.LoadProgress() + 1'000'000, 0);

    // Written back, so the next reader sees sound values and nothing warns again.
    EXPECT_EQ(Committed("HotelLvl1"), "1");
    // The test has not flushed since the loads, so they must have committed the corrected values
    // themselves.
    EXPECT_EQ(Committed("CashHotel1Room2"), "0");
    // A one and fifteen zeros is the capped wallet as it stands in the saved record.
    EXPECT_NE(Committed("model")->find("\"Cash\":1000000000000000"), std::string::npos);
}

TEST_F(GameModelTest, CashTextThatIsNotANumberReadsAsZeroAndIsLogged) {
    const GameModel model = Load();
    // The whole text has to be a number, so 12abc is not taken as 12 nor 1e3 as 1000. The row of
    // nines does not fit into 64 bits and reads as zero, whereas a number that fits but is too
    // high is clamped to the maximum.
    for (const char* text : {"12abc", "", "1e3", "99999999999999999999"}) {
        store_.SetString("CashHotel1WC0", text);
        // The count is shared by the process, so only the increase by one is checked.
        const int errors = Engine::Core::Log::ErrorCount();
        EXPECT_EQ(model.LoadPlaceCash("Hotel1WC0"), 0) << text;
        EXPECT_EQ(Engine::Core::Log::ErrorCount(), errors + 1) << text;
    }
}

TEST_F(GameModelTest, OnlyExactlyOneMeansUsed) {
    GameModel model = Load();
    // The 2 and the -1 show that the flag is compared with 1 and not merely tested for being
    // non-zero.
    for (const auto& [stored, used] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
        store_.SetInt("IsUsedHotel1Room1", stored);
        EXPECT_EQ(model.LoadPlaceIsUsed("Hotel1Room1"), used) << stored;
    }
    model.SavePlaceIsUsed("Hotel1Room1", true);
    EXPECT_EQ(store_.GetInt("IsUsedHotel1Room1"), 1);
    model.SavePlaceIsUsed("Hotel1Room1", false);
    EXPECT_EQ(store_.GetInt("IsUsedHotel1Room1"), 0);
}

TEST_F(GameModelTest, StoredRecordIsReturnedAsItIsWithAbsentMembersAtConstructedValues) {
    // The inventory is stored as the numeric values of the enum, 1 for paper and 2 for soda. Order
    // and duplicates are kept, so renumbering the enum would change the meaning of existing saves.
    store_.SetString("model", R"({"Player":2,"Cash":40,"Hotel":3,"IsNoAds":true,"InventoryTypes":[1,2,1]})");
    GameModel model = Load();
    EXPECT_EQ(model.Player, 2);
    EXPECT_EQ(model.Cash, 40);
    EXPECT_EQ(model.Hotel, 3);
    EXPECT_TRUE(model.IsNoAds);
    EXPECT_EQ(model.InventoryTypes,
              (std::vector<InventoryType>{InventoryType::ToiletPaper, InventoryType::SodaCan,
                                          InventoryType::ToiletPaper}));
    EXPECT_FALSE(model.JoystickVisibility);

    // The new-game values are not applied to a stored record, and unknown members are ignored.
    store_.SetString("model", R"({"Player":1,"AddedLater":true})");
    // Loaded over the old model on purpose: cash and hotel become 0, neither the 40 and 3 of the
    // previous record nor the 250 and 1 of a new game.
    model = Load();
    EXPECT_EQ(model.Player, 1);
    EXPECT_EQ(model.Cash, 0);
    EXPECT_EQ(model.Hotel, 0);
}

TEST_F(GameModelTest, SaveWritesTheMembersInOrderAndFlushes) {
    GameModel model = Load();
    model.Player = 3;
    model.Cash = 5'000'000'000;
    model.Hotel = 2;
    model.IsNoAds = true;
    model.InventoryTypes = {InventoryType::SodaCan, InventoryType::ToiletPaper};
    model.JoystickVisibility = true;
    model.Save();
    // Compared as exact text, so the order and the names of the members are fixed as well as their
    // values.
    const std::string expected =
        R"({"Player":3,"Cash":5000000000,"Hotel":2,"IsNoAds":true,"InventoryTypes":[2,1],"JoystickVisibility":true})";
    EXPECT_EQ(Committed("model"), expected);

    model = Load();
    EXPECT_EQ(model.ToJsonText(), expected);
    // Deletes the record and commits that at once, but leaves the members in memory, as the call
    // to Prepare below shows.
    model.Remove();
    EXPECT_EQ(Committed("model"), std::nullopt);
    EXPECT_EQ(Load().Cash, 250);

    // Resets cash, hotel, the ads flag and the joystick flag to new-game values, while the player
    // number 3 and the inventory are kept.
    model.Prepare(config_);
    EXPECT_EQ(
        model.ToJsonText(),
        R"({"Player":3,"Cash":250,"Hotel":1,"IsNoAds":false,"InventoryTypes":[2,1],"JoystickVisibility":false})");
}

TEST_F(GameModelTest, EverySaveIsFlushedAtOnce) {
    struct Case {
        std::function<void(GameModel&)> save;
        std::string key;
        std::string committed;
    };
    // The cases run in this order on one model and some build on those before: the ads counter
    // goes from 0 to 1 and 2, and the login days from 1 to 2 and 3 before the reset brings them
    // back to 1.
    const std::vector<Case> cases = {
        {[](GameModel& m) { m.SaveLvl(2); }, "HotelLvl1", "2"},
        {[](GameModel& m) { m.SaveProgress(6); }, "HotelProgress1", "6"},
        {[](GameModel& m) { m.SavePlaceIsPurchased("Hotel1WC1"); }, "IsPurchasedHotel1WC1", "1"},
        {[](GameModel& m) { m.SavePlaceLvl("Hotel1Room1", 2); }, "LvlHotel1Room1", "2"},
        {[](GameModel& m) { m.SavePlaceCash("Hotel1Room1", 75); }, "CashHotel1Room1", "75"},
        {[](GameModel& m) { m.SavePlaceIsUsed("Hotel1Room1", true); }, "IsUsedHotel1Room1", "1"},
        {[](GameModel& m) { m.SavePlaceVisualIndex("Hotel1Room1", 2); }, "VisualIndexHotel1Room1", "2"},
        {[](GameModel& m) { m.SaveVisitsCount("Hotel1WC1", 4); }, "VisitsCountHotel1WC1", "4"},
        {[](GameModel& m) { m.SaveWatchAdsTimes(); }, "watch_ads_times", "1"},
        {[](GameModel& m) { m.SaveWatchAdsTimes(); }, "watch_ads_times", "2"},
        {[](GameModel& m) { m.SaveLoginDay(); }, "login_days", "2"},
        {[](GameModel& m) { m.SaveLoginDay(); }, "login_days", "3"},
        {[](GameModel& m) { m.ResetLoginDays(); }, "login_days", "1"},
    };
    GameModel model = Load();
    for (const auto& c : cases) {
        c.save(model);
        // Read through the second connection right after the save, so a write that was only queued
        // would fail here.
        EXPECT_EQ(Committed(c.key), c.committed) << c.key;
    }
    EXPECT_EQ(model.LoadWatchAdsTimes(), 2);
    EXPECT_EQ(model.LoadLoginDays(), 1);
}

TEST_F(GameModelTest, FirstSightTargetsAreFixedOnceAndWrittenWithoutAFlush) {
    // A stored 7 stands for a target fixed earlier and is kept, although the caller offers 3.
    store_.SetInt("target_login_days2", 7);
    // A stored 0 does not count as a target, so it is replaced by the 10 offered below.
    store_.SetInt("target_watch_ads_times4", 0);
    store_.Flush();
    GameModel model = Load();

    EXPECT_EQ(model.LoadTargetLoginDays(2, 3), 7);
    EXPECT_EQ(model.LoadTargetWatchAdsTimes(4, 10), 10);
    EXPECT_EQ(model.LoadTargetLoginDays(1, 3), 3);
    // Fixed at first sight: a changed configuration no longer applies.
    EXPECT_EQ(model.LoadTargetWatchAdsTimes(4, 20), 10);
    // The first call fixed 3, so the 5 offered now is ignored.
    EXPECT_EQ(model.LoadTargetLoginDays(1, 5), 3);

    // The new targets are still pending: the file shows the old 0 for one key and no row for the
    // other until the flush.
    EXPECT_EQ(Committed("target_watch_ads_times4"), "0");
    EXPECT_EQ(Committed("target_login_days1"), std::nullopt);
    store_.Flush();
    EXPECT_EQ(Committed("target_watch_ads_times4"), "10");
    EXPECT_EQ(Committed("target_login_days1"), "3");
}

TEST_F(GameModelTest, UnreadableRecordIsKeptAsideAndANewGameIsPlayed) {
    // A text cut off in the middle, a wallet of the wrong type, an inventory number that is not
    // accepted and an array in place of an object. One bad member is enough to reject the whole
    // record; nothing is salvaged from it.
    const std::vector<std::string> unreadable = {
        R"({"Player":1,"Cash":123456,"Hot)",
        R"({"Player":1,"Cash":"lots"})",
        R"({"InventoryTypes":[1,7]})",
        R"([1,2])",
    };
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        SCOPED_TRACE(unreadable[i]);
        // Clears the copy kept in the round before, so each breakage finds its key free.
        store_.DeleteAll();
        store_.SetString("model", unreadable[i]);
        store_.Flush();

        const int errors = Engine::Core::Log::ErrorCount();
        GameModel model = Load();
        // One error for each failed load, however the record is broken.
        EXPECT_EQ(Engine::Core::Log::ErrorCount(), errors + 1);
        EXPECT_EQ(model.Cash, 250);
        EXPECT_EQ(model.Hotel, 1);
        EXPECT_EQ(model.Player, 0);
        // Read from the file without a flush by the test, so the load itself commits the copy
        // before a later save can replace the record.
        EXPECT_EQ(Committed("model.unreadable"), unreadable[i]);

        // Loading the same broken record again keeps one copy; the new game's Save then replaces
        // "model" while the copy stays.
        Load();
        model.Save();
        EXPECT_EQ(Committed("model.unreadable"), unreadable[i]);
        // The same text is recognised and does not take up a second key.
        EXPECT_EQ(Committed("model.unreadable.2"), std::nullopt);
        EXPECT_EQ(Load().Cash, 250);
    }

    // A later, different breakage does not overwrite the first copy.
    store_.SetString("model", "{broken again");
    Load();
    // The first copy is that of the last round, since the store was emptied at the start of each.
    // The new breakage has a different text and goes under the next numbered key.
    EXPECT_EQ(Committed("model.unreadable"), unreadable.back());
    EXPECT_EQ(Committed("model.unreadable.2"), "{broken again");
}

}  // namespace
