/*
 * Turns the command line into an Options value. Flags and numbers are bound straight to the fields
 * of the result, so an option not given keeps its default, while paths, the window size, the
 * render scale and the start time are first read as text and converted after parsing. Checks
 * attached to the options reject bad text during the parse, and the conversions at the end rely on
 * that.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <string_view>

#include "engine/Time/LocalDateTime.h"

namespace App {

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the answer is
// /data/bellhop; with neither variable it is bellhop-data in the current folder.
std::filesystem::path Options::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "bellhop";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "bellhop";
    return std::filesystem::current_path() / "bellhop-data";
}

// Width and height are written only when both halves are valid, so on failure the caller's values
// stay as they were.
bool Options::ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    // Refuses a missing half, such as "x960" or "540x", so the digit reader below never gets empty
    // text.
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
    const auto number = [](std::string_view digits, int& out) {
        // At most five digits, so the sum cannot pass 99999 and overflow the int before the range
        // test.
        if (digits.size() > 5) return false;
        out = 0;
        for (char c : digits) {
            // Signs, spaces and a second x all fail here: "540x960x2" splits at the first x and
            // leaves "960x2".
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return out >= 64 && out <= 8192;
    };
    int w = 0, h = 0;
    if (!number(std::string_view(text).substr(0, x), w) || !number(std::string_view(text).substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

// Fields bound directly may already have changed when parsing stops early, so the result is meant
// for use only when no status comes back.
std::optional<int> Options::Parse(int argc, char** argv, Options& out) {
    CLI::App cli{"Bellhop: run a hotel, one guest at a time."};
    cli.set_version_flag("--version", BELLHOP_VERSION);
    std::string dataDir, assetsDir, logFile, reportFile, windowSize, screenshotFile;
    // The pointer is kept so that the window-only options can exclude this flag; giving both is a
    // usage error.
    auto* headless = cli.add_flag("--headless", out.headless,
                                  "Run without a window on a virtual clock, as fast as possible");
    cli.add_option("--frames", out.frames, "Stop after N frames (exit status 0)");
    cli.add_option("--game-seconds", out.gameSeconds, "Stop after S seconds of game time (exit status 0)")
        ->type_name("S")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag(
        "--autoplay", out.autoplay,
        "A bot plays through the stick and the screen buttons; in a window, until you touch the game");
    cli.add_option("--autoplay-hesitation", out.autoplayHesitation,
                   "Most seconds the bot pauses before each new goal, drawn from the seed (default 0)")
        ->type_name("S")
        ->check(CLI::Range(0.0, 60.0));
    cli.add_option("--data-dir", dataDir,
                   "Profile folder holding the save (default: " + DefaultDataDir().string() + ")");
    cli.add_option("--assets", assetsDir, "Assets folder (default: the shipped assets)");
    cli.add_option("--seed", out.seed, "Seed of the random generator; the same seed gives the same run");
    cli.add_option("--log", logFile, "Also write the log to this file");
    cli.add_option("--report", reportFile, "At exit, write a JSON report of the run to this file");
    cli.add_flag("--print-prefs", out.printPrefs, "Print every saved key as key=value, sorted, and exit");
    cli.add_flag("--validate", out.validate,
                 "Check the configuration and every scene of the build, then exit");
    cli.add_flag("--quiet", out.quiet, "Leave out info lines");
    cli.add_option("--window", windowSize, "Window size in pixels as WxH (default: 540x960, portrait)")
        ->check([](const std::string& text) {
            // Parses into throwaway values just to validate. An empty string tells CLI11 that the
            // text is fine; any other string is the error shown.
            int w = 0, h = 0;
            return ParseWindowSize(text, w, h) ? std::string()
                                               : "expected WxH, each 64 to 8192, e.g. 540x960";
        })
        ->type_name("WxH")
        ->excludes(headless);
    cli.add_option("--screenshot", screenshotFile, "At exit, save the last frame shown as a PNG file")
        ->type_name("FILE")
        ->excludes(headless);
    cli.add_flag("--progress", out.progress, "Print a progress line every 600 frames");
    cli.add_flag("--timing", out.timing,
                 "Finish each frame's drawing before timing it, so that the report's frame_ms_* figures "
                 "include the GPU work");
    cli.add_flag("--virtual-clock", out.virtualClock,
                 "In the window too, the game's clock moves 1/60 s each frame, whatever the frame took, "
                 "and frames follow one another without waiting: a window run repeats exactly (tests)")
        ->excludes(headless);
    std::string renderScale = "auto";
    cli.add_option("--render-scale", renderScale,
                   "Share of the window's resolution the 3D view is drawn at, 0.25 to 1, or auto: lowered "
                   "by itself while frames take longer than the display allows (default: auto; the screens "
                   "are always drawn at full resolution)")
        ->type_name("S|auto")
        ->check([](const std::string& text) {
            if (text == "auto") return std::string();
            char* end = nullptr;
            const float value = std::strtof(text.c_str(), &end);
            // The whole text must be a number: "0.5x" stops at the x, and empty text never moves
            // the end pointer. NaN fails both comparisons.
            return end && *end == '\0' && end != text.c_str() && value >= 0.25f && value <= 1.0f
                       ? std::string()
                       : std::string("expected auto or a number from 0.25 to 1");
        })
        ->excludes(headless);
    cli.add_option("--ads", out.ads,
                   "Ad provider: fake (every ad counts as watched at once) or network (the local house-ad "
                   "network, with loads, fill rate and full-screen ads). Default: AdsProvider of GameConfig.json")
        ->check(CLI::IsMember({"fake", "network"}));
    std::string now;
    cli.add_option("--now", now,
                   "Local date and time the game takes for now, e.g. 2027-01-05T09:00 (login days, shop "
                   "cool-downs); it moves on with the game's clock. Default: the system's time")
        ->type_name("YYYY-MM-DDTHH:MM")
        ->check([](const std::string& text) {
            return Engine::Time::LocalDateTime::Parse(text) ? std::string()
                                                            : "expected a local date and time such as "
                                                              "2027-01-05T09:00 or 2027-01-05T09:00:30";
        });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version as parse errors too. exit prints the matching text
        // and gives 0 for those and a nonzero status for bad usage, so even a status of 0 means
        // stop.
        return cli.exit(e);
    }
    out.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    out.assetsDir =
        assetsDir.empty() ? std::filesystem::path(BELLHOP_ASSETS_DIR) : std::filesystem::path(assetsDir);
    out.logFile = logFile;
    out.reportFile = reportFile;
    out.screenshotFile = screenshotFile;
    // The option's check has already parsed this same text, so the result holds a value here.
    if (!now.empty()) out.now = Engine::Time::LocalDateTime::Parse(now)->ToInstant();
    // The return value is not needed, as the check accepted the size. Without --window the
    // defaults stay.
    if (!windowSize.empty()) ParseWindowSize(windowSize, out.windowWidth, out.windowHeight);
    // 0 stands for auto and cannot be mistaken for a chosen scale, since the check accepts nothing
    // below 0.25.
    out.renderScale = renderScale == "auto" ? 0.0f : std::strtof(renderScale.c_str(), nullptr);
    return std::nullopt;
}

}  // namespace App
