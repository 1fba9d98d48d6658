#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace E2e {

// Runs the built game as a separate process, as a player or CI would.
struct GameRun {
    int status = -1;
    std::string output;  // stdout and stderr together
    nlohmann::json report;
};

// A fresh temporary folder, removed when the object goes away.
class TempDir {
public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// For runs that open a window (the sanitizer build): at exit the leak checker's thread-stopping
// tracer crashes among the GL driver's threads now and then ("Tracer caught signal 11"), which
// fails the run without any leak found. Window runs check memory errors but not leaks; the
// headless runs keep the leak check.
inline const char* const kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

// `environment` entries are "NAME=VALUE" to set a variable for the game, or "NAME" to remove it.
GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                const std::vector<std::string>& environment = {});
// Runs a shell command, answering its exit status and (in `output`) what it printed on stdout.
int RunCommand(const std::string& command, std::string* output = nullptr);
// A copy of the shipped assets that a test may break.
std::filesystem::path CopyAssets(const std::filesystem::path& into);

}  // namespace E2e
