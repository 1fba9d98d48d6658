#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace App {

std::filesystem::path Options::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "bellhop";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "bellhop";
    return std::filesystem::current_path() / "bellhop-data";
}

std::optional<int> Options::Parse(int argc, char** argv, Options& out) {
    CLI::App cli{"Bellhop: run a hotel, one guest at a time."};
    cli.set_version_flag("--version", BELLHOP_VERSION);
    std::string dataDir, assetsDir, logFile, reportFile;
    cli.add_flag("--headless", out.headless, "Run without a window on a virtual clock, as fast as possible");
    cli.add_option("--frames", out.frames, "Stop after N frames (exit status 0)");
    cli.add_option("--data-dir", dataDir, "Profile folder holding the save (default: " + DefaultDataDir().string() + ")");
    cli.add_option("--assets", assetsDir, "Assets folder (default: the shipped assets)");
    cli.add_option("--seed", out.seed, "Seed of the random generator; the same seed gives the same run");
    cli.add_option("--log", logFile, "Also write the log to this file");
    cli.add_option("--report", reportFile, "At exit, write a JSON report of the run to this file");
    cli.add_flag("--print-prefs", out.printPrefs, "Print every saved key as key=value, sorted, and exit");
    cli.add_flag("--validate", out.validate, "Check the configuration and every scene of the build, then exit");
    cli.add_flag("--quiet", out.quiet, "Leave out info lines");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    out.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    out.assetsDir = assetsDir.empty() ? std::filesystem::path(BELLHOP_ASSETS_DIR) : std::filesystem::path(assetsDir);
    out.logFile = logFile;
    out.reportFile = reportFile;
    return std::nullopt;
}

}  // namespace App
