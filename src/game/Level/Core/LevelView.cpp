/*
 * Holds the scene's two guest points and a map from level number to the progress that level adds.
 * AddLvl has to create a level's entry before AddReward can add to it, and MaxProgress then sums
 * the entries up to a given level.
 */
#include "game/Level/Core/LevelView.h"

#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "game/Logger/Log.h"

namespace Game::Level::Core {

void LevelView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<LevelView>("LevelView")
        .Required("_unitSpawnPoint", &LevelView::_unitSpawnPoint)
        .Required("_unitRemovePoint", &LevelView::_unitRemovePoint);
}

glm::vec3 LevelView::UnitSpawnPoint() const {
    return _unitSpawnPoint ? _unitSpawnPoint->GetTransform().Position() : glm::vec3(0.0f);
}

glm::vec3 LevelView::UnitRemovePoint() const {
    return _unitRemovePoint ? _unitRemovePoint->GetTransform().Position() : glm::vec3(0.0f);
}

void LevelView::AddLvl(int lvl) {
    // A refused duplicate leaves the existing entry alone, so the rewards already summed in it are
    // kept.
    if (!_progressMaxMap.emplace(lvl, 0).second) {
        throw std::invalid_argument("level " + std::to_string(lvl) + " added twice");
    }
}

void LevelView::AddReward(int lvl, int reward) {
    auto it = _progressMaxMap.find(lvl);
    if (it == _progressMaxMap.end()) throw std::invalid_argument("no level " + std::to_string(lvl));
    it->second += reward;
}

int LevelView::MaxProgress(int currentLvl) const {
    int sum = 0;
    for (const auto& [lvl, progress] : _progressMaxMap) {
        // The map runs in ascending key order, so the first larger key ends the sum: with {1: 10,
        // 2: 20, 3: 5}, currentLvl 2 gives 30.
        if (lvl > currentLvl) break;
        sum += progress;
    }
    return sum;
}

void LevelView::DedugLvlProgreses() const {
    for (const auto& [lvl, progress] : _progressMaxMap) {
        Logger::Log::Info("Lvl: " + std::to_string(lvl) + " Progress: " + std::to_string(progress));
    }
}

}  // namespace Game::Level::Core
