#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace App {

// What the command line asked for.
struct Options {
    bool headless = false;
    std::uint64_t frames = 0;  // 0: no frame limit
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::uint64_t seed = 1;
    std::filesystem::path logFile;
    std::filesystem::path reportFile;
    bool printPrefs = false;
    bool validate = false;
    bool quiet = false;

    // Parses argv; answers an exit status when the program should stop at once (help, bad usage).
    static std::optional<int> Parse(int argc, char** argv, Options& out);
    // $XDG_DATA_HOME/bellhop, else ~/.local/share/bellhop.
    static std::filesystem::path DefaultDataDir();
};

}  // namespace App
