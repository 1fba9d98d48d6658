#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Analytics {

// What the local analytics service answers to a dependency check.
enum class DependencyStatus { Available, Unavailable };

// One event parameter: a whole number, a floating-point number or a text.
struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// The analytics service of this platform: events become JSON lines, one object per line
// ({"time": ..., "event": ..., "parameters": {...}}), appended to a file of the profile folder and
// flushed line by line, so that a crash loses at most the line being written. Past a size limit the
// file moves aside to "<name>.1" (replacing an older one) and a new one begins.
// A file that cannot be written is reported once; events are then counted as dropped and play goes on.
class AnalyticsSink {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    AnalyticsSink();
    ~AnalyticsSink();
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;

    // Where events go; the file is opened with the first event. Empty: events are dropped quietly.
    void SetFile(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);
    const std::filesystem::path& File() const { return file_; }
    // Milliseconds since 1970 for the "time" field; the system clock unless set.
    void SetNow(std::function<std::int64_t()> unixMs) { now_ = std::move(unixMs); }

    // The local service needs nothing: it answers at once, on the calling (game) thread.
    void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) const;

    // Answers whether the line was written.
    bool LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});

    std::uint64_t Written() const { return written_; }
    std::uint64_t Dropped() const { return dropped_; }
    // "2026-12-24T12:00:00.000Z".
    static std::string IsoTime(std::int64_t unixMs);

private:
    bool Ready();
    void Fail(const std::string& what);
    void Close();

    std::filesystem::path file_;
    std::uintmax_t maxBytes_ = kDefaultMaxBytes;
    std::function<std::int64_t()> now_;
    std::FILE* out_ = nullptr;
    std::uintmax_t size_ = 0;
    bool failed_ = false;
    std::uint64_t written_ = 0;
    std::uint64_t dropped_ = 0;
};

}  // namespace Engine::Analytics
