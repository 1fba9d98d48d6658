#include "engine/Core/Device.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Engine::Core {

namespace {

#ifdef BELLHOP_VERSION
constexpr const char* kVersion = BELLHOP_VERSION;
#else
constexpr const char* kVersion = "0.0.0";
#endif

std::string HostName() {
    // Zero-filled and passed one byte short, so the name stays terminated even if cut off.
    char buffer[256] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
    return buffer;
}

std::string UserName() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) return entry->pw_name;
    if (const char* user = std::getenv("USER")) return user;
    return {};
}

// FNV-1a: the same text gives the same id on every build, unlike std::hash.
std::string StableId(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminator; leading zeros keep the length fixed.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

}  // namespace

Device::Device()
    : debugBuild_(
#ifdef BELLHOP_DEBUG_BUILD
          true
#else
          false
#endif
          ),
      model_("Desktop"),
      identifier_(StableId(HostName() + "\n" + UserName())),
      version_(kVersion),
      platform_("Linux") {
    // Lets layouts be tried as other devices without code changes.
    if (const char* model = std::getenv("BELLHOP_DEVICE_MODEL"); model && *model) model_ = model;
}

void Device::ReportFocus(bool focus) {
    // Stored before the signal, so a listener calling HasFocus sees the new value.
    focus_ = focus;
    ON_FOCUS.Invoke(focus);
}

void Device::ReportQuit() {
    // The program quits once, however many ways tell it to.
    if (quitReported_) return;
    quitReported_ = true;
    ON_QUIT.Invoke();
}

}  // namespace Engine::Core
