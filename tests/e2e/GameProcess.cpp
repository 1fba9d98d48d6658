/*
 * Starts the game through the shell for the end-to-end tests and gathers its exit status, its
 * printed text and the JSON report it writes. The command line is built from quoted pieces, the
 * pipe is read to its end and closed, and then the report is opened, when the process has finished
 * writing it. Callers supply the work folder, usually from a temporary one that deletes itself,
 * and may fill it with a copy of the assets.
 */
#include "GameProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>

namespace E2e {

TempDir::TempDir(const std::string& tag) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("bellhop-" + tag + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}
}  // namespace

GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                const std::vector<std::string>& environment) {
    const auto reportFile = workDir / "report.json";
    // A report from an earlier run in this folder would otherwise be taken for this run's if the
    // game stops before writing one.
    std::filesystem::remove(reportFile);
    std::string command;
    if (!environment.empty()) {
        // env takes its removals before its assignments.
        std::string unset, set;
        for (const auto& e : environment) {
            // An entry without '=' is a removal: {"A=1", "B"} gives env -u 'B' 'A=1'.
            std::string& list = e.find('=') == std::string::npos ? unset.append(" -u ") : set.append(" ");
            list.append(Quote(e));
        }
        command.append("env").append(unset).append(set).append(" ");
    }
    command += Quote(BELLHOP_BINARY);
    for (const auto& a : args) command.append(" ").append(Quote(a));
    command.append(" --report ").append(Quote(reportFile.string())).append(" 2>&1");

    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // The status is that of the shell popen started; -1 means it did not exit normally.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (std::ifstream in(reportFile); in) {
        try {
            in >> run.report;
        } catch (const nlohmann::json::exception&) {
        }
    }
    return run;
}

int RunCommand(const std::string& command, std::string* output) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer{};
    std::string text;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
    const int raw = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::filesystem::path CopyAssets(const std::filesystem::path& into) {
    const auto target = into / "assets";
    std::filesystem::copy(BELLHOP_ASSETS_DIR, target, std::filesystem::copy_options::recursive);
    return target;
}

}  // namespace E2e
