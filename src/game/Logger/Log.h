#pragma once

#include <exception>
#include <string_view>

namespace Game::Logger {

// The game's log, written to the platform's log. Information lines can be switched off; warnings,
// errors and exceptions are always written.
class Log {
public:
    static inline bool IsLogsEnabled = true;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& exception);
};

}  // namespace Game::Logger
