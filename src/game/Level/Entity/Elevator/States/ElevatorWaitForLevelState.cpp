/*
 * Shows the elevator as locked and waits for the hotel level it needs. Stepping on the buy spot
 * takes no money here but raises a notice with the required level, while each level change
 * refreshes the walls and tests whether the sale can open. Once the level is enough, the state
 * hands over to the ready-to-purchase state, and Dispose() withdraws the spot and both
 * subscriptions so that the next state can register its own.
 */
#include "game/Level/Entity/Elevator/States/ElevatorWaitForLevelState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Elevator/States/ElevatorReadyToPurchaseState.h"

namespace Game::Level::Entity::Elevator::States {

void ElevatorWaitForLevelState::Initialize() {
    auto& model = _elevator->Model();
    model.IsLocked = true;
    model.SetChanged();
    auto& view = _elevator->View();
    if (auto* hud = view.HudView()) {
        hud->Owner().SetActive(true);
        hud->Locked();
    }
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(true);
    view.CloseDoor();
    if (auto* walls = view.OutsideWalls()) walls->MeshesVisibilityLvl(_gameManager->Model.LoadLvl());
    auto& spot = _elevator->BuyUpdateItem();
    _gameManager->AddItem(&spot);
    spot.PLAYER_ON_ITEM.Add({this, &ElevatorWaitForLevelState::PlayerOnItem});
    _gameManager->LEVEL_CHANGED.Add({this, &ElevatorWaitForLevelState::OnLvlChanged});
}

void ElevatorWaitForLevelState::Dispose() {
    auto& spot = _elevator->BuyUpdateItem();
    _gameManager->RemoveItem(&spot);
    spot.PLAYER_ON_ITEM.Remove({this, &ElevatorWaitForLevelState::PlayerOnItem});
    _gameManager->LEVEL_CHANGED.Remove({this, &ElevatorWaitForLevelState::OnLvlChanged});
}

// The notice appears at the spot's position and names the same TargetPurchaseValue that
// OnLvlChanged() tests, so what the player is told and what unlocks the sale agree.
void ElevatorWaitForLevelState::PlayerOnItem(Core::ItemController* item) {
    _gameManager->FireNotificationNeedLvl(item->Transform()->Position(),
                                          _elevator->Model().TargetPurchaseValue);
    Core::EntityPayment::PausePlayer(*_gameManager);
    // The player's stay took the spot out of the registry; it stays open for the next step on it.
    _gameManager->AddItem(item);
}

void ElevatorWaitForLevelState::OnLvlChanged(int lvl) {
    if (auto* walls = _elevator->View().OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
    // Reaching the target is enough: with a target of 5, level 4 keeps waiting and level 5 or more
    // switches. The switch has to stay the last step, because it disposes this state.
    if (_elevator->Model().TargetPurchaseValue <= lvl)
        _elevator->SwitchToState(std::make_unique<ElevatorReadyToPurchaseState>());
}

}  // namespace Game::Level::Entity::Elevator::States
