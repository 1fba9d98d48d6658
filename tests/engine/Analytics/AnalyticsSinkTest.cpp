/*
 * Writes events through AnalyticsSink into a scratch folder and reads the file back as JSON, one
 * value per line. The fixture gives each test an empty folder and a sink with a fixed clock, so
 * the time text can be compared exactly. What reached the file is checked against the lines, and
 * what the sink believes it did against its Written and Dropped counters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Analytics/AnalyticsSink.h"
#include "engine/Core/Log.h"

namespace Engine::Analytics {
namespace {

namespace fs = std::filesystem;

// A line that is not complete JSON throws here and fails the test, so reading the file also proves
// that every line is whole. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> Lines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder;
        // clearing it first removes what an earlier process with the same id may have left.
        folder_ = fs::temp_directory_path() / ("bellhop-analytics-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The clock counts milliseconds: the final 123 comes back as the .123 in the time text.
        sink_.SetNow([] { return std::int64_t{1798113600123}; });
        Core::Log::SetQuiet(true);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
    AnalyticsSink sink_;
};

TEST_F(AnalyticsSinkTest, EachEventIsOneJsonLineAppendedAcrossRuns) {
    const fs::path file = folder_ / "analytics.jsonl";
    sink_.SetFile(file);
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before the first event";
    ASSERT_TRUE(sink_.LogEvent("purchase", {{"entity_type", std::string("Room")}, {"hotel", std::int64_t{1}},
                                            {"share", 0.25}}));
    {
        // This sink keeps its own clock, not the fixed one, so the time of its line is not
        // compared below.
        AnalyticsSink next;  // a later run appends
        next.SetFile(file);
        ASSERT_TRUE(next.LogEvent("game_end"));
    }
    // A text that is not UTF-8 is written replaced, not thrown in the middle of play.
    ASSERT_TRUE(sink_.LogEvent("odd", {{"name", std::string("caf\xe9")}}));

    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["time"], "2026-12-24T12:00:00.123Z");
    EXPECT_EQ(lines[0]["event"], "purchase");
    EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"entity_type", "Room"}, {"hotel", 1}, {"share", 0.25}}));
    EXPECT_EQ(lines[1]["event"], "game_end");
    EXPECT_TRUE(lines[1]["parameters"].empty());
    // Counts belong to the sink, not to the file: of the three lines, "game_end" was written by
    // the other one.
    EXPECT_EQ(sink_.Written(), 2u);
}

TEST_F(AnalyticsSinkTest, PastTheSizeLimitTheFileMovesAsideAndANewOneBegins) {
    const fs::path file = folder_ / "analytics.jsonl";
    sink_.SetFile(file, 300);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(sink_.LogEvent("tick", {{"n", std::int64_t{i}}}));
    ASSERT_TRUE(fs::exists(folder_ / "analytics.jsonl.1"));
    EXPECT_LE(fs::file_size(file), 300u);
    EXPECT_LE(fs::file_size(folder_ / "analytics.jsonl.1"), 300u);
    const auto current = Lines(file);
    const auto old = Lines(folder_ / "analytics.jsonl.1");
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back()["parameters"]["n"], 9) << "the newest line is in the current file";
    // Only the seam between the two remaining files is compared, so the check holds however many
    // moves the ten events caused: if the old file ends at n = 3, the current one must begin at 4.
    EXPECT_EQ(old.back()["parameters"]["n"].get<int>() + 1, current.front()["parameters"]["n"].get<int>())
        << "no line lost at the move";
}

TEST_F(AnalyticsSinkTest, AFileThatCannotBeWrittenIsReportedOnceAndEventsAreDropped) {
    // A folder stands where the file should be.
    fs::create_directories(folder_ / "analytics.jsonl");
    sink_.SetFile(folder_ / "analytics.jsonl");
    // The log's counter is shared by the whole process, so only the difference counts. Two events
    // fail and both are dropped, but just the first is reported.
    const int errors = Core::Log::ErrorCount();
    EXPECT_FALSE(sink_.LogEvent("a"));
    EXPECT_FALSE(sink_.LogEvent("b"));
    EXPECT_EQ(Core::Log::ErrorCount() - errors, 1);
    EXPECT_EQ(sink_.Dropped(), 2u);
    EXPECT_EQ(sink_.Written(), 0u);
}

}  // namespace
}  // namespace Engine::Analytics
