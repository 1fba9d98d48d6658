#pragma once

namespace App {

// SIGTERM and SIGHUP (a logout, a service manager stopping the game) end the run the way closing
// the window does: the frame loop stops between two frames and the game saves and exits 0.
class QuitSignals {
public:
    // Installs the handlers; later ones (the window's) are replaced.
    static void Install();
    static bool Requested();
};

}  // namespace App
