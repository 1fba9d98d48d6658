#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace App {

// What the command line asked for.
struct Options {
    bool headless = false;
    std::uint64_t frames = 0;  // 0: no frame limit
    double gameSeconds = 0.0;  // 0: no game time limit
    // The bot plays: headless it plays the run, in a window it plays until a person takes over.
    bool autoplay = false;
    double autoplayHesitation = 0.0;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::uint64_t seed = 1;
    std::filesystem::path logFile;
    std::filesystem::path reportFile;
    bool printPrefs = false;
    bool validate = false;
    bool quiet = false;
    // The window's size, --window WxH.
    int windowWidth = 540;
    int windowHeight = 960;
    // Written from the last frame at exit; window runs only.
    std::filesystem::path screenshotFile;
    // A progress line every 600 frames.
    bool progress = false;
    // Finish each frame's drawing before timing it (for measuring).
    bool timing = false;
    // The window's game on the virtual clock, a fixed step a frame and no waiting: repeatable.
    bool virtualClock = false;
    // The 3D view's share of the window's resolution, --render-scale; 0: chosen from the frame times.
    float renderScale = 0.0f;
    // The ad provider, --ads fake|network; empty: the one GameConfig.json names.
    std::string ads;
    // The wall clock's start (--now, local time); none: the system's time.
    std::optional<std::chrono::system_clock::time_point> now;
    // When the process started, for the time to the first frame.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    // Parses argv; answers an exit status when the program should stop at once (help, bad usage).
    static std::optional<int> Parse(int argc, char** argv, Options& out);
    // $XDG_DATA_HOME/bellhop, else ~/.local/share/bellhop.
    static std::filesystem::path DefaultDataDir();
    // Reads "WxH" (for example 540x960); false when malformed or out of range.
    static bool ParseWindowSize(const std::string& text, int& width, int& height);
};

}  // namespace App
