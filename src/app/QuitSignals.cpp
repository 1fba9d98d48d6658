#include "app/QuitSignals.h"

#include <csignal>

namespace App {
namespace {

volatile std::sig_atomic_t requested = 0;

extern "C" void OnQuitSignal(int /*signal*/) {
    requested = 1;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // A blocking call the signal interrupts carries on; the loop looks at the flag every frame.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

bool QuitSignals::Requested() {
    return requested != 0;
}

}  // namespace App
