/*
 * Bakes the walkable floor of a hotel in a world made for this check and reports the places
 * characters use that lie off it. Check moves the roots into that world, bakes once, then goes
 * through each root for item spots, cabin seats, staff, route places and the level's spawn and
 * remove points. All of them pass through one lambda, which measures the object's world position
 * against the floor. Optional references that are not set are skipped.
 */
#include "game/Validation/NavigationCheck.h"

#include "engine/Navigation/NavigationSystem.h"
#include "engine/Scene/World.h"
#include "game/Level/Core/ItemAimView.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Cleaner/CleanerView.h"
#include "game/Level/Entity/Loader/LoaderView.h"
#include "game/Level/Entity/Reception/RouteView.h"

namespace Game::Validation {
namespace {

// A spot may sit this far from the baked floor: the floor keeps an agent's radius from walls.
constexpr float kTolerance = 0.3f;

// A staff view names its character by object or by the character's view.
const Engine::Scene::GameObject* ObjectOf(const Engine::Scene::GameObject* object) {
    // Chosen over the template for a plain object pointer, so the staff loops below can treat both
    // kinds of UnitView alike.
    return object;
}
template <class View>
const Engine::Scene::GameObject* ObjectOf(const View* view) {
    // A view without a character gives null, which the callers skip.
    return view ? &view->Owner() : nullptr;
}

}  // namespace

std::vector<std::string> NavigationCheck::Check(std::vector<std::unique_ptr<Engine::Scene::GameObject>> roots,
                                                const std::string& fileLabel) {
    std::vector<std::string> problems;
    // Declared before the navigation system, which is built on it, so that it is destroyed after
    // it.
    Engine::Scene::World world;
    auto& scene = world.CreateScene("check", 1);
    // The scene takes ownership here: the caller's objects are gone once this method returns.
    for (auto& root : roots) scene.AddRoot(std::move(root));
    Engine::Navigation::NavigationSystem navigation(world, nullptr);
    if (!navigation.Rebake()) return problems;  // a hotel without floors has nothing to walk on

    // Follows the line format of the other hotel checks, so the results can be joined in one list.
    auto check = [&](const Engine::Scene::GameObject& object, const std::string& field) {
        if (!navigation.IsOnMesh(object.GetTransform().Position(), kTolerance)) {
            problems.push_back(fileLabel + ": object '" + object.Path() + "': field '" + field +
                               "': lies off the walkable floor");
        }
    };
    // The roots are now reached through the scene, as the moved-from vector holds only null
    // pointers.
    for (const auto& root : scene.RootObjects()) {
        std::vector<Level::Core::ItemView*> spots;
        root->GetComponentsInChildren(spots);
        for (auto* spot : spots) check(spot->Owner(), "position");
        // Where guests sit in cabins.
        std::vector<Level::Core::ItemAimView*> aims;
        root->GetComponentsInChildren(aims);
        for (auto* aim : aims) {
            if (aim->_customerPosition) check(*aim->_customerPosition, "_customerPosition");
        }
        // Staff start at home and walk back to it.
        std::vector<Level::Entity::Cleaner::CleanerView*> cleaners;
        root->GetComponentsInChildren(cleaners);
        for (auto* cleaner : cleaners) {
            // The character's own object is measured, not the staff view that names it, which may
            // stand elsewhere.
            if (const auto* unit = ObjectOf(cleaner->UnitView())) check(*unit, "_unitView");
        }
        std::vector<Level::Entity::Loader::LoaderView*> loaders;
        root->GetComponentsInChildren(loaders);
        for (auto* loader : loaders) {
            if (const auto* unit = ObjectOf(loader->UnitView())) check(*unit, "_unitView");
        }
        std::vector<Level::Entity::Reception::RouteView*> routes;
        root->GetComponentsInChildren(routes);
        for (auto* route : routes) {
            // Each direct child of a route is one place on it; deeper objects are not looked at
            // here.
            for (const auto& place : route->Owner().Children()) check(*place, "position");
        }
        // Looked for on the root itself, where HotelValidator requires it to be.
        if (auto* level = root->GetComponent<Level::Core::LevelView>()) {
            if (level->_unitSpawnPoint) check(*level->_unitSpawnPoint, "_unitSpawnPoint");
            if (level->_unitRemovePoint) check(*level->_unitRemovePoint, "_unitRemovePoint");
        }
    }
    return problems;
}

}  // namespace Game::Validation
