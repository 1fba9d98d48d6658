/*
 * Hides the elevator's HUD, meshes and walls on entry, then waits for the purchase of its area.
 * That event moves the elevator on to the locked or the ready state, depending on the hotel level
 * at that moment.
 */
#include "game/Level/Entity/Elevator/States/ElevatorHiddenState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Elevator/States/ElevatorReadyToPurchaseState.h"
#include "game/Level/Entity/Elevator/States/ElevatorWaitForLevelState.h"
#include "game/Logger/Log.h"

namespace Game::Level::Entity::Elevator::States {

void ElevatorHiddenState::Initialize() {
    // May be null when no area matches; the handler then ignores every purchase and the elevator
    // stays hidden.
    _area = _gameManager->FindArea(_elevator->Model().Area);
    auto& view = _elevator->View();
    if (auto* hud = view.HudView()) hud->Owner().SetActive(false);
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(false);
    view.HideWallsPurchasedState();
    view.HideWallsHiddenState();
    _gameManager->AREA_PURCHASED.Add({this, &ElevatorHiddenState::OnAreaPurchased});
}

void ElevatorHiddenState::Dispose() {
    _gameManager->AREA_PURCHASED.Remove({this, &ElevatorHiddenState::OnAreaPurchased});
}

void ElevatorHiddenState::OnAreaPurchased(Area::AreaController* area) {
    Logger::Log::Info("ElevatorHiddenState. OnAreaPurchased.");
    // The event is raised for other areas too, so areas are matched by their config number.
    if (area == nullptr || _area == nullptr || area->Config().Number != _area->Config().Number) return;
    Logger::Log::Info("ElevatorHiddenState. OnAreaPurchased. Area.");
    // With a target of 10, level 9 leads to the locked state and level 10 to the ready one.
    if (_gameManager->Model.LoadLvl() < _elevator->Model().TargetPurchaseValue)
        _elevator->SwitchToState(std::make_unique<ElevatorWaitForLevelState>());
    else
        _elevator->SwitchToState(std::make_unique<ElevatorReadyToPurchaseState>());
}

}  // namespace Game::Level::Entity::Elevator::States
