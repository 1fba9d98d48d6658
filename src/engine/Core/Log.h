#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Engine::Core {

// The platform's log: info, warning, error and exception lines to stderr and an optional file.
// Counts warnings and errors so that headless runs can report them.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& exception);

    // Also write every line to this file (appended). Empty path: stderr only.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    // Lines below warning are dropped when quiet (tests, benchmarks).
    static void SetQuiet(bool quiet);

    static int WarningCount();
    static int ErrorCount();  // errors and exceptions
    static void ResetCounts();
};

}  // namespace Engine::Core
