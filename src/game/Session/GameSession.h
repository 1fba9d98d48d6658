#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/Telemetry/RunStats.h"

namespace Game::Core::Inject {
class Context;
}

namespace Game::Session {

// The game as the program, the bot's host and whole-game tests drive it: start it, step it one
// frame at a time, read what the run reached. Everything else of the game stays behind it.
class GameSession {
public:
    explicit GameSession(Engine::Runtime::Options options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Makes the game's components known to scene files. Once per process is enough; again is harmless.
    static void RegisterTypes();

    // Every problem of the assets, one line each; empty when they can be played. `navigation` also
    // bakes every hotel's floor to check the spots on it (the --validate run; a start skips it).
    std::vector<std::string> Validate(bool navigation = true);
    // Opens the player's save. Throws Engine::Store::StoreError.
    void OpenSave();
    // Loads the entry scene, which starts the game. Throws Engine::Scene::SceneLoadError.
    void Start();
    // One frame of the game.
    void Step();
    // Adds what the game reached ("state", levels, cash, ...) to the run report.
    void Report(nlohmann::json& report);
    // The current game state's name, cheap enough for every progress line.
    std::string StateName();
    // Seconds the game has run: virtual in headless runs, real in the window.
    double GameSeconds();
    // Tears the game down and flushes and closes the save; the session can then only be destroyed.
    void Shutdown();

    // The engine under the game, for the window, the bot and tests.
    Engine::Runtime& Runtime() { return _runtime; }
    // The game's root context; none before start-up.
    Core::Inject::Context* RootContext();

private:
    // Before the runtime: the statistics outlive the game that holds them in its context.
    Telemetry::RunStats _stats;
    Engine::Runtime _runtime;
};

}  // namespace Game::Session
