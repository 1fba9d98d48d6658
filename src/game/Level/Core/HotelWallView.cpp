/*
 * Registers the neighbour's number and the wall meshes, both as required scene fields.
 */
#include "game/Level/Core/HotelWallView.h"

namespace Game::Level::Core {

void HotelWallView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<HotelWallView>("HotelWallView")
        .Required("_hideOnArea", &HotelWallView::_hideOnArea)
        .Required("_walls", &HotelWallView::_walls);
}

}  // namespace Game::Level::Core
