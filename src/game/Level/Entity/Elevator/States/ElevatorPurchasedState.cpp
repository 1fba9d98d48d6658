/*
 * Runs the elevator once it is bought: it shows the elevator without its purchase HUD, offers the
 * inside spot, keeps the outside walls matched to the hotel level and works the door by the
 * player's distance. Initialize() sets the scene and subscribes to level changes and the
 * one-second timer, which then drive the two handlers until Dispose().
 */
#include "game/Level/Entity/Elevator/States/ElevatorPurchasedState.h"

#include <glm/glm.hpp>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Player/PlayerController.h"

namespace Game::Level::Entity::Elevator::States {

void ElevatorPurchasedState::Initialize() {
    auto& view = _elevator->View();
    if (auto* hud = view.HudView()) hud->Owner().SetActive(false);
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(true);
    // Called by hand because the event subscribed to below reports only later changes, and the
    // walls must fit the current level at once.
    OnLvlChanged(_gameManager->Model.LoadLvl());
    // Once per hotel load: the player's stay on it does not put it back.
    _gameManager->AddItem(&_elevator->ShowHudItem());
    _gameManager->LEVEL_CHANGED.Add({this, &ElevatorPurchasedState::OnLvlChanged});
    _timer->ONE_SECOND_TICK.Add({this, &ElevatorPurchasedState::OnSecondTick});
}

// Both subscriptions hold a pointer to this state, so they have to go before it is destroyed.
void ElevatorPurchasedState::Dispose() {
    _gameManager->LEVEL_CHANGED.Remove({this, &ElevatorPurchasedState::OnLvlChanged});
    _timer->ONE_SECOND_TICK.Remove({this, &ElevatorPurchasedState::OnSecondTick});
}

void ElevatorPurchasedState::OnLvlChanged(int lvl) {
    if (auto* walls = _elevator->View().OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
}

// The door follows the player with a delay of up to a second. Without a player or its transform it
// stays as it was.
void ElevatorPurchasedState::OnSecondTick() {
    auto* player = _gameManager->Player;
    if (player == nullptr || player->Transform() == nullptr) return;
    auto& view = _elevator->View();
    const float distance = glm::distance(player->Transform()->Position(), view.GetTransform().Position());
    // The limit itself counts as far: a player offset by (3, 0, 4) is exactly 5.0 away, so the
    // door closes.
    if (distance < _openDoorDistance)
        view.OpenDoor();
    else
        view.CloseDoor();
}

}  // namespace Game::Level::Entity::Elevator::States
