/*
 * Parses the command line, then returns either its exit status or the run's.
 */
#include "app/Application.h"

int main(int argc, char** argv) {
    App::Options options;
    if (auto exit = App::Options::Parse(argc, argv, options)) return *exit;
    return App::Application(std::move(options)).Run();
}
