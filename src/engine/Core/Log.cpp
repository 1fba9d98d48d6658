/*
 * Sends text lines through one spdlog logger to stderr and, while a file is open, to that file as
 * well. The static methods share a single LogState, which holds the logger, the file sink, the two
 * counters and the quiet flag. Warnings and errors are counted before they are written, and quiet
 * holds back only Info.
 */
#include "engine/Core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace Engine::Core {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;
    int warnings = 0;
    int errors = 0;
    bool quiet = false;

    LogState() {
        logger = std::make_shared<spdlog::logger>("bellhop", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        // Reaches only the sinks attached by now; a file sink added later keeps spdlog's default
        // line format.
        logger->set_pattern("[%l] %v");
        logger->set_level(spdlog::level::info);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view message) {
    if (State().quiet) return;
    // The text goes in as an argument, so braces in it are printed rather than parsed as a format.
    State().logger->info("{}", message);
}

void Log::Warning(std::string_view message) {
    ++State().warnings;
    State().logger->warn("{}", message);
}

void Log::Error(std::string_view message) {
    ++State().errors;
    State().logger->error("{}", message);
}

void Log::Exception(const std::exception& exception) {
    ++State().errors;
    State().logger->critical("exception: {}", exception.what());
}

bool Log::OpenFile(const std::string& path) {
    // Comes first, so the earlier file is closed even when the path is empty or the new file fails
    // to open.
    CloseFile();
    if (path.empty()) return true;
    try {
        auto& state = State();
        state.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        state.logger->sinks().push_back(state.file);
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        Error(std::string("cannot open log file ") + path + ": " + e.what());
        return false;
    }
}

void Log::CloseFile() {
    auto& state = State();
    if (!state.file) return;
    state.logger->flush();
    auto& sinks = state.logger->sinks();
    std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(state.file));
    state.file.reset();
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }
int Log::WarningCount() { return State().warnings; }
int Log::ErrorCount() { return State().errors; }
void Log::ResetCounts() {
    State().warnings = 0;
    State().errors = 0;
}

}  // namespace Engine::Core
