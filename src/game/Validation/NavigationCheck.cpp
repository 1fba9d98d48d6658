#include "game/Validation/NavigationCheck.h"

#include "engine/Navigation/NavigationSystem.h"
#include "engine/Scene/World.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Reception/RouteView.h"

namespace Game::Validation {
namespace {

// A spot may sit this far from the baked floor: the floor keeps an agent's radius from walls.
constexpr float kTolerance = 0.3f;

}  // namespace

std::vector<std::string> NavigationCheck::Check(std::vector<std::unique_ptr<Engine::Scene::GameObject>> roots,
                                                const std::string& fileLabel) {
    std::vector<std::string> problems;
    Engine::Scene::World world;
    auto& scene = world.CreateScene("check", 1);
    for (auto& root : roots) scene.AddRoot(std::move(root));
    Engine::Navigation::NavigationSystem navigation(world, nullptr);
    if (!navigation.Rebake()) return problems;  // a hotel without floors has nothing to walk on

    auto check = [&](const Engine::Scene::GameObject& object, const std::string& field) {
        if (!navigation.IsOnMesh(object.GetTransform().Position(), kTolerance)) {
            problems.push_back(fileLabel + ": object '" + object.Path() + "': field '" + field +
                               "': lies off the walkable floor");
        }
    };
    for (const auto& root : scene.RootObjects()) {
        std::vector<Level::Core::ItemView*> spots;
        root->GetComponentsInChildren(spots);
        for (auto* spot : spots) check(spot->Owner(), "position");
        std::vector<Level::Entity::Reception::RouteView*> routes;
        root->GetComponentsInChildren(routes);
        for (auto* route : routes) {
            for (const auto& place : route->Owner().Children()) check(*place, "position");
        }
        if (auto* level = root->GetComponent<Level::Core::LevelView>()) {
            if (level->_unitSpawnPoint) check(*level->_unitSpawnPoint, "_unitSpawnPoint");
            if (level->_unitRemovePoint) check(*level->_unitRemovePoint, "_unitRemovePoint");
        }
    }
    return problems;
}

}  // namespace Game::Validation
