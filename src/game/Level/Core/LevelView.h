#pragma once

#include <glm/glm.hpp>
#include <map>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"

namespace Game::Level::Core {

// The root component of every hotel scene: where guests enter and leave, and the progress that
// each level of the hotel contributes (level keys are the area numbers).
class LevelView : public Engine::Scene::Component {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    glm::vec3 UnitSpawnPoint() const;
    glm::vec3 UnitRemovePoint() const;

    // A key added twice, or a reward for a missing key, is a broken level: it throws.
    void AddLvl(int lvl);
    void AddReward(int lvl, int reward);
    // Progress at which level `currentLvl` is complete.
    int MaxProgress(int currentLvl) const;
    // The highest level the hotel can reach.
    int MaxLevels() const { return static_cast<int>(_progressMaxMap.size()) + 1; }
    void DedugLvlProgreses() const;
    void ClearLevels() { _progressMaxMap.clear(); }

    Engine::Scene::Ref<Engine::Scene::GameObject> _unitSpawnPoint;
    Engine::Scene::Ref<Engine::Scene::GameObject> _unitRemovePoint;

private:
    std::map<int, int> _progressMaxMap;
};

}  // namespace Game::Level::Core
