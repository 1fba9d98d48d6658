/*
 * Turns an event into one JSON line and appends it to a file that stays open between events.
 * LogEvent asks Ready for the open file, builds the line, moves a full file aside, then writes and
 * flushes. A failed open, move or write ends in Fail, after which Ready refuses until SetFile is
 * called again. The length is tracked in size_, so the limit needs no file system query per event.
 */
#include "engine/Analytics/AnalyticsSink.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Core/Log.h"

namespace Engine::Analytics {

namespace {

std::int64_t SystemNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

AnalyticsSink::AnalyticsSink() : now_(&SystemNowMs) {}

AnalyticsSink::~AnalyticsSink() {
    Close();
}

void AnalyticsSink::SetFile(std::filesystem::path file, std::uintmax_t maxBytes) {
    Close();
    file_ = std::move(file);
    maxBytes_ = maxBytes;
    failed_ = false;
}

void AnalyticsSink::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) const {
    if (done) done(DependencyStatus::Available);
}

std::string AnalyticsSink::IsoTime(std::int64_t unixMs) {
    // The remainder keeps its sign in C++, so times before 1970 are shifted into 0..999: -1 gives
    // 999 ms and second -1, printed as 1969-12-31T23:59:59.999Z.
    const std::int64_t ms = ((unixMs % 1000) + 1000) % 1000;
    const std::time_t seconds = static_cast<std::time_t>((unixMs - ms) / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms));
    return text;
}

void AnalyticsSink::Close() {
    if (out_) std::fclose(out_);
    out_ = nullptr;
}

void AnalyticsSink::Fail(const std::string& what) {
    Close();
    failed_ = true;
    Core::Log::Error("analytics: cannot write " + file_.string() + ": " + what +
                     "; events are not kept from now on, play goes on");
}

bool AnalyticsSink::Ready() {
    if (out_) return true;
    if (failed_ || file_.empty()) return false;
    out_ = std::fopen(file_.c_str(), "ab");
    if (!out_) {
        Fail(std::strerror(errno));
        return false;
    }
    // The file is opened for appending, so what it already holds counts toward the limit.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    size_ = error ? 0 : size;
    return true;
}

bool AnalyticsSink::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!Ready()) {
        ++dropped_;
        return false;
    }
    nlohmann::ordered_json line;
    line["time"] = IsoTime(now_());
    line["event"] = std::string(name);
    line["parameters"] = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    // Bad UTF-8 in a text becomes U+FFFD rather than an exception in the middle of play.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    // With a limit of 100 and 80 bytes held, a 30-byte line moves the file aside, while a 20-byte
    // line still fits. An empty file is not moved, so a line longer than the limit is still
    // written whole.
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        // Closed first so that the later Ready opens a new file; the old handle would go on
        // writing to the moved one.
        Close();
        std::error_code error;
        std::filesystem::path old = file_;
        old += ".1";
        std::filesystem::rename(file_, old, error);
        if (error) {
            Fail("cannot move it aside to " + old.string() + " (" + error.message() + ")");
            ++dropped_;
            return false;
        }
        if (!Ready()) {
            ++dropped_;
            return false;
        }
    }
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0) {
        Fail(std::strerror(errno));
        ++dropped_;
        return false;
    }
    size_ += text.size();
    ++written_;
    return true;
}

}  // namespace Engine::Analytics
