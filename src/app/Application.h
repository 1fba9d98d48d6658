#pragma once

#include "app/Options.h"

namespace Game::Session {
class GameSession;
}

namespace App {

// One run of the program: checks the assets, opens the save, loads the entry scene and runs the
// frame loop until the frame limit or a quit, then writes the report.
class Application {
public:
    explicit Application(Options options) : options_(std::move(options)) {}
    int Run();

private:
    int PrintPrefs();
    static void PrintProgress(Game::Session::GameSession& session);
    Options options_;
};

}  // namespace App
