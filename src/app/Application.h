#pragma once

#include "app/Options.h"

namespace App {

// One run of the program: checks the assets, opens the save, loads the entry scene and runs the
// frame loop until the frame limit or a quit, then writes the report.
class Application {
public:
    explicit Application(Options options) : options_(std::move(options)) {}
    int Run();

private:
    int PrintPrefs();
    Options options_;
};

}  // namespace App
