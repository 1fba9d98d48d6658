/*
 * Keeps a bought area's display in step with the hotel level and with purchases next door.
 * Initialize() maps neighbours to the hiding walls that name them; after that LEVEL_CHANGED
 * updates the variants, and AREA_PURCHASED looks up the bought area's wall to switch it off.
 */
#include "game/Level/Entity/Area/States/AreaPurchasedState.h"

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Area::States {

void AreaPurchasedState::Initialize() {
    _wallAreaMap.clear();
    auto& view = _area->View();
    for (auto* wall : view.HidingWallsViews()) {
        // A wall naming no area is logged by the search and left standing.
        AreaController* neighbour = _gameManager->FindArea(wall->HideOnArea());
        if (neighbour == nullptr) continue;
        _wallAreaMap.emplace(neighbour, wall);
        // A neighbour bought earlier was announced before this state subscribed, so its wall goes
        // now; the map entry must already exist for the lookup to find it.
        if (neighbour->Model().IsPurchased) OnAreaPurchased(neighbour);
    }
    if (auto* hud = view.HudView()) hud->Owner().SetActive(false);
    OnLvlChanged(_gameManager->Model.LoadLvl());
    _gameManager->LEVEL_CHANGED.Add({this, &AreaPurchasedState::OnLvlChanged});
    _gameManager->AREA_PURCHASED.Add({this, &AreaPurchasedState::OnAreaPurchased});
}

void AreaPurchasedState::Dispose() {
    _gameManager->LEVEL_CHANGED.Remove({this, &AreaPurchasedState::OnLvlChanged});
    _gameManager->AREA_PURCHASED.Remove({this, &AreaPurchasedState::OnAreaPurchased});
}

void AreaPurchasedState::OnLvlChanged(int lvl) {
    auto& view = _area->View();
    view.UpdateFloors(lvl);
    view.UpdateHidingWalls(lvl);
    view.UpdatePermanentWalls(lvl);
}

void AreaPurchasedState::OnAreaPurchased(AreaController* area) {
    auto it = _wallAreaMap.find(area);
    // The event reports any area, and one that shares no wall here has no entry.
    if (it != _wallAreaMap.end()) it->second->Owner().SetActive(false);
}

}  // namespace Game::Level::Entity::Area::States
