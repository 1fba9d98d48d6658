/*
 * Ties a room's scene references to the field names used in scene data, and gives the room's
 * states a dimmed light to switch and a place for the guest.
 */
#include "game/Level/Entity/Room/RoomView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Level::Entity::Room {

void RoomView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<RoomView>("RoomView")
        .Inherit("PlaceWithItemsReusableView")
        .Field("_insideWalls", &RoomView::_insideWalls)
        .Required("_config", &RoomView::_config)
        .Field("_lightDark", &RoomView::_lightDark)
        .Field("_customerPosition", &RoomView::_customerPosition);
}

void RoomView::Awake() {
    PlaceWithItemsReusableView::Awake();
    SetDarkLight(false);
}

glm::vec3 RoomView::CustomerPosition() const {
    return (_customerPosition ? _customerPosition->GetTransform() : GetTransform()).Position();
}

void RoomView::SetDarkLight(bool isOn) {
    // The light is optional: without one the call does nothing, so the states switch it without
    // asking first.
    if (_lightDark) _lightDark->SetActive(isOn);
}

}  // namespace Game::Level::Entity::Room
