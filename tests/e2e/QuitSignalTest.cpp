/*
 * Starts the game in the background of a shell, signals it and checks the exit status, the report
 * and the saved record. The shell does the whole sequence because kill and wait need the game's
 * process id.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameProcess.h"
#include "engine/Store/KeyValueStore.h"

namespace {

using E2e::RunCommand;
using E2e::TempDir;

// Keeps spaces and $ from the shell; the text must hold no single quote itself.
std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

// A stop from outside ends the game like closing the window: it saves and exits 0.
TEST(QuitSignalTest, TermAndHangUpSaveAndExitCleanly) {
    for (const char* signal : {"TERM", "HUP"}) {
        SCOPED_TRACE(signal);
        TempDir dir("signal");
        const std::string data = (dir.Path() / "data").string();
        const std::string report = (dir.Path() / "report.json").string();
        // Waits for the play state's save before the signal, then for the game.
        const std::string command = Quote(BELLHOP_BINARY) + " --headless --autoplay --quiet --data-dir " +
                                    Quote(data) + " --report " + Quote(report) + " & game=$!; " +
                                    "for i in $(seq 100); do [ -s " + Quote(data + "/bellhop.sqlite-wal") +
                                    " ] && break; sleep 0.1; done; sleep 1; kill -" + signal +
                                    " $game; wait $game; echo status=$?";
        // The loop polls up to 100 times, 0.1 s apart, so a game that never saves is signalled
        // after about 11 s.
        std::string output;
        RunCommand(command, &output);
        // A game killed by the signal would give 128 plus its number, such as 143 for TERM.
        EXPECT_NE(output.find("status=0"), std::string::npos) << output;

        std::ifstream in(report);
        ASSERT_TRUE(in) << "no report: the game did not end its run";
        const auto json = nlohmann::json::parse(in);
        EXPECT_EQ(json["errors"], 0);
        EXPECT_GT(json["frames"].get<int>(), 0);

        Engine::Store::KeyValueStore store;
        store.Open(dir.Path() / "data" / "bellhop.sqlite");
        EXPECT_TRUE(store.HasKey("model"));
    }
}

}  // namespace
