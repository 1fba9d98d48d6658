#pragma once

#include <glm/glm.hpp>

namespace Engine::Scene {
class Transform;
}
namespace Game::UI {
class GameView;
}

namespace Game::Level::Core {

class EntityWithHudView;
class ItemController;
class PlaceWithWallsView;

// What rooms and toilet blocks share while they wait to be bought, and what every purchase or
// upgrade does with the camera.
class PlaceForSale {
public:
    // The spot opens, the sign asks for the price, and only the placeholder walls of `lvl` stand
    // where the place will be.
    static void Show(PlaceWithWallsView& view, ItemController& spot, int lvl);

    // Where the bills paid into the place fly: its sign, else the place itself.
    static glm::vec3 SignPosition(const EntityWithHudView& view);

    // The camera turns to what was just bought or upgraded and comes closer; nothing without a
    // camera rig.
    static void FocusCamera(const UI::GameView* gameView, Engine::Scene::Transform* target);
};

}  // namespace Game::Level::Core
