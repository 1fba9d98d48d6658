#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Engine {
class Runtime;
}

namespace Game {

// What a run reached, for the --report file of headless runs.
class GameReport {
public:
    static void Fill(Engine::Runtime& runtime, nlohmann::json& report);
    // The game state's name ("none" before start-up), without the cost of a whole report.
    static std::string StateName(Engine::Runtime& runtime);
};

}  // namespace Game
