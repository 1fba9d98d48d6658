/*
 * Checks that the game's log switch silences Info alone: with it off, warnings, errors and
 * exceptions must still reach the file. The test writes through the game's Log and searches the
 * text of the file that the engine's log had open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/Core/Log.h"
#include "game/Logger/Log.h"

namespace Game::Logger {
namespace {

TEST(LogTest, InfoIsWrittenOnlyWhileLogsAreEnabled) {
    const auto path = std::filesystem::temp_directory_path() / "bellhop_game_log_test.log";
    std::filesystem::remove(path);
    Engine::Core::Log::SetQuiet(false);
    ASSERT_TRUE(Engine::Core::Log::OpenFile(path.string()));

    EXPECT_TRUE(Log::IsLogsEnabled);
    Log::Info("info while enabled");
    // The flag is static and outlives the test, so it is switched on again below.
    Log::IsLogsEnabled = false;
    Log::Info("info while disabled");
    Log::Warning("warning while disabled");
    Log::Error("error while disabled");
    Log::Exception(std::runtime_error("exception while disabled"));
    Log::IsLogsEnabled = true;
    // Closed before reading, so that buffered lines are in the file by then.
    Engine::Core::Log::CloseFile();

    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string written = text.str();
    EXPECT_NE(written.find("info while enabled"), std::string::npos);
    EXPECT_EQ(written.find("info while disabled"), std::string::npos);
    EXPECT_NE(written.find("warning while disabled"), std::string::npos);
    EXPECT_NE(written.find("error while disabled"), std::string::npos);
    EXPECT_NE(written.find("exception while disabled"), std::string::npos);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace Game::Logger
