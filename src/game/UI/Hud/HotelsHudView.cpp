/*
 * Registers the parts the hotels list is built from: close button, slot container and the prefab
 * copied for each hotel.
 */
#include "game/UI/Hud/HotelsHudView.h"

namespace Game::UI::Hud {

void HotelsHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<HotelsHudView>("HotelsHudView")
        .Required("_closeButton", &HotelsHudView::_closeButton)
        .Required("_container", &HotelsHudView::_container)
        .Required("_hotelSlotPrefab", &HotelsHudView::_hotelSlotPrefab);
}

}  // namespace Game::UI::Hud
