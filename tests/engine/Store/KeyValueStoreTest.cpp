/*
 * Exercises a key/value store kept in a SQLite file: typed reads and writes, deletion, listing,
 * closing and reopening, and failures to open. Each test works on its own path under a temporary
 * folder, which Open has to create. A write is visible to the store that made it at once but is
 * committed later, by a flush, a close or destruction. The tests therefore check persistence from
 * outside that state: by reopening the file, through a second raw SQLite connection, or after a
 * child process has exited abruptly.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Store/KeyValueStore.h"

namespace {

using Engine::Store::KeyValueStore;
using Engine::Store::StoreError;
namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes apart, and the counter separates repeated
        // runs of one test within a process.
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("bellhop-store-" + std::to_string(getpid()) + "-" +
                                               std::to_string(counter++) + "-" + info->name());
        // Process ids are reused, so a folder left by an earlier aborted run could otherwise
        // supply old entries.
        fs::remove_all(folder_);
        // Neither the folder nor its "profile" child exists yet, so a plain Open(file_) also
        // covers creating the parents.
        file_ = folder_ / "profile" / "bellhop.sqlite";
    }
    // Runs after the test body has returned, when stores local to it are already destroyed and no
    // longer hold the file.
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
    fs::path file_;
};

TEST_F(KeyValueStoreTest, EmptyStoreAnswersDefaults) {
    KeyValueStore store;
    store.Open(file_);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(fs::exists(file_));
    EXPECT_FALSE(store.HasKey("model"));
    EXPECT_EQ(store.GetInt("HotelLvl0"), 0);
    EXPECT_EQ(store.GetInt("HotelLvl0", 1), 1);
    EXPECT_EQ(store.GetString("model"), "");
    EXPECT_EQ(store.GetString("Cash", "0"), "0");
    EXPECT_TRUE(store.Entries().empty());
}

TEST_F(KeyValueStoreTest, ValuesRoundTripAcrossReopen) {
    {
        KeyValueStore store;
        store.Open(file_);
        // Beyond the 32-bit range: a value cut to 32 bits on the way would come back as 705032704.
        store.SetInt("big", 5'000'000'000);
        store.SetInt("negative", -5'000'000'000);
        store.SetInt("min", INT64_MIN);
        store.SetString("text", "{\"Cash\": 12}");
        store.SetString("empty", "");
        // Non-ASCII UTF-8 given as bytes, so the check does not depend on the source file's
        // encoding.
        store.SetString("unicode", "Caf\xc3\xa9 \xe2\x9c\x93");
        // Reads see pending writes at once.
        EXPECT_EQ(store.GetInt("big"), 5'000'000'000);
        store.Flush();
    }
    KeyValueStore store;
    store.Open(file_);
    EXPECT_EQ(store.GetInt("big"), 5'000'000'000);
    EXPECT_EQ(store.GetInt("negative"), -5'000'000'000);
    EXPECT_EQ(store.GetInt("min"), INT64_MIN);
    EXPECT_EQ(store.GetString("text"), "{\"Cash\": 12}");
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty string counts as present, so the default must not replace it.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("unicode"), "Caf\xc3\xa9 \xe2\x9c\x93");
}

TEST_F(KeyValueStoreTest, OverwriteChangesTypeAndMismatchGivesDefault) {
    KeyValueStore store;
    store.Open(file_);
    store.SetInt("k", 7);
    // A getter of the other type does not convert: the integer 7 read as text yields the caller's
    // default.
    EXPECT_EQ(store.GetString("k", "none"), "none");
    store.SetString("k", "7");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "7");
    // Reopening shows that the type change reached the file too, not just the values held in
    // memory.
    store.Close();
    store.Open(file_);
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "7");
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllPersist) {
    KeyValueStore store;
    store.Open(file_);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "three");
    store.Flush();
    // "b" is already committed here, so the deletion has to remove a stored row, not merely cancel
    // a pending write.
    store.DeleteKey("b");
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasKey("b"));
    store.Flush();
    store.Close();

    store.Open(file_);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    // The wipe and the write after it share one flush and must keep their order. If the wipe came
    // last, "after" would be lost; if it were dropped, "a" and "c" would return and the size would
    // be 3.
    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
    store.SetInt("after", 9);
    store.Flush();
    store.Close();

    store.Open(file_);
    ASSERT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.GetInt("after"), 9);
}

TEST_F(KeyValueStoreTest, EntriesAreSortedByKeyWithValuesAsText) {
    KeyValueStore store;
    store.Open(file_);
    store.SetString("model", "{}");
    store.SetInt("HotelLvl1", 3);
    store.SetInt("Cash", -42);
    store.SetString("IsUsedHotel0Room1", "x");
    // Written with "model" first, so insertion order would fail; integers appear as decimal text.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Cash", "-42"}, {"HotelLvl1", "3"}, {"IsUsedHotel0Room1", "x"}, {"model", "{}"}};
    EXPECT_EQ(store.Entries(), expected);
}

TEST_F(KeyValueStoreTest, CloseCommitsPendingWritesAndIsSafeTwice) {
    KeyValueStore store;
    store.Open(file_);
    store.SetInt("unflushed", 11);
    store.Close();
    store.Close();
    EXPECT_FALSE(store.IsOpen());
    {
        KeyValueStore again;
        again.Open(file_);
        EXPECT_EQ(again.GetInt("unflushed"), 11);
        // Neither flushed nor closed by hand: leaving the scope must commit it.
        again.SetInt("byDestructor", 12);
    }
    store.Open(file_);
    EXPECT_EQ(store.GetInt("byDestructor"), 12);
}

// Another connection sees exactly what has been committed: nothing before a flush, all after.
TEST_F(KeyValueStoreTest, OnlyFlushedWritesAreCommitted) {
    KeyValueStore store;
    store.Open(file_);
    store.SetInt("first", 1);
    store.Flush();
    store.SetInt("second", 2);

    auto committedCount = [&] {
        sqlite3* db = nullptr;
        // Each call opens a fresh connection, so it reads the latest commit. EXPECT is used
        // because ASSERT returns void and would not compile in a lambda that returns int.
        EXPECT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM entries", -1, &statement, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        const int count = sqlite3_column_int(statement, 0);
        // The statement must go first: sqlite3_close refuses to close a connection that still has
        // unfinalized statements.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return count;
    };
    EXPECT_EQ(committedCount(), 1);
    store.Flush();
    EXPECT_EQ(committedCount(), 2);
}

// A process that dies without closing keeps what it flushed and loses only the rest.
TEST_F(KeyValueStoreTest, CrashLosesOnlyUnflushedWrites) {
    // The forking style keeps this test's folder in the child.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The block runs in a child process, and the parent continues once it has exited. std::_Exit
    // skips destructors, so the child's store gets no chance to commit "lost" or the second
    // "model".
    EXPECT_EXIT(
        {
            KeyValueStore store;
            store.Open(file_);
            store.SetInt("kept", 5'000'000'000);
            store.SetString("model", "{\"Cash\":1}");
            store.Flush();
            store.SetInt("lost", 1);
            store.SetString("model", "{\"Cash\":2}");
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");

    KeyValueStore store;
    store.Open(file_);
    EXPECT_EQ(store.GetInt("kept"), 5'000'000'000);
    EXPECT_EQ(store.GetString("model"), "{\"Cash\":1}");
    EXPECT_FALSE(store.HasKey("lost"));
}

// The background checkpoint copies the WAL back into the file, and the WAL is reused from its start
// after it instead of growing with every frame that saves.
TEST_F(KeyValueStoreTest, WalIsCheckpointedAndReusedInLongPlay) {
    KeyValueStore store;
    store.Open(file_);
    // SQLite names the write-ahead log after the database file with "-wal" appended.
    const fs::path wal = file_.string() + "-wal";
    constexpr int kFrames = 500;
    int frame = 0;
    auto playFrames = [&] {
        for (int i = 0; i < kFrames; ++i, ++frame) {
            store.BeginFrame();
            store.SetInt("HotelProgress1", frame);
            store.EndFrame();
        }
    };
    // Each committed frame adds at least a page to the WAL; a pause longer than the checkpoint's
    // period lets one checkpoint copy everything.
    const auto onePage = static_cast<std::uintmax_t>(4096);
    for (int pause = 0; pause < 3; ++pause) {
        playFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    // Both sizes are read while the store is open, because closing the last connection normally
    // checkpoints and removes the WAL.
    EXPECT_GT(fs::file_size(file_), onePage) << "nothing was checkpointed into the file";
    // The limit is 500 * 4096 * 3 / 2 = 3072000 bytes, one and a half rounds at a page per frame.
    // Without reuse, three rounds would need at least 6144000.
    EXPECT_LT(fs::file_size(wal), kFrames * onePage * 3 / 2) << "the WAL kept growing";
    store.Close();
    store.Open(file_);
    // The counter ends at 1500, one past the last value written, 1499.
    EXPECT_EQ(store.GetInt("HotelProgress1"), frame - 1);
}

TEST_F(KeyValueStoreTest, UncreatableFolderThrowsNamingIt) {
    fs::create_directories(folder_);
    // A regular file in the middle of the path makes folder creation fail whatever the user's
    // permissions are.
    const fs::path blocker = folder_ / "blocker";
    std::ofstream(blocker) << "a regular file";
    KeyValueStore store;
    try {
        store.Open(blocker / "profile" / "bellhop.sqlite");
        FAIL() << "Open should throw";
    } catch (const StoreError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("cannot create profile folder"), std::string::npos) << message;
        EXPECT_NE(message.find((blocker / "profile").string()), std::string::npos) << message;
    }
    EXPECT_FALSE(store.IsOpen());
}

TEST_F(KeyValueStoreTest, FileThatIsNotAStoreThrowsNamingIt) {
    fs::create_directories(file_.parent_path());
    // Filled with text because SQLite would accept an empty file as a new database; these bytes
    // lack its header.
    std::ofstream(file_) << std::string(4096, 'x');
    KeyValueStore store;
    try {
        store.Open(file_);
        FAIL() << "Open should throw";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(file_.string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(store.IsOpen());
    EXPECT_THROW(store.Open(""), StoreError);
}

TEST_F(KeyValueStoreTest, UseWhileClosedThrows) {
    KeyValueStore store;
    EXPECT_THROW(store.GetInt("k"), StoreError);
    EXPECT_THROW(store.SetInt("k", 1), StoreError);
    EXPECT_THROW(store.Flush(), StoreError);
    // The calls above hit a store that was never opened; those below hit one that was opened and
    // closed again.
    store.Open(file_);
    store.Close();
    EXPECT_THROW(store.GetString("k"), StoreError);
    EXPECT_THROW(store.HasKey("k"), StoreError);
    EXPECT_THROW(store.SetString("k", "v"), StoreError);
    EXPECT_THROW(store.DeleteKey("k"), StoreError);
    EXPECT_THROW(store.DeleteAll(), StoreError);
    EXPECT_THROW(store.Entries(), StoreError);
}

}  // namespace
