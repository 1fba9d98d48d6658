#pragma once

#include <nlohmann/json.hpp>

namespace Engine {
class Runtime;
}

namespace Game {

// What a run reached, for the --report file of headless runs.
class GameReport {
public:
    static void Fill(Engine::Runtime& runtime, nlohmann::json& report);
};

}  // namespace Game
