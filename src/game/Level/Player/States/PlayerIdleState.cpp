/*
 * Keeps the player standing until the stick is touched or a spot is found under it. Three
 * subscriptions drive it: the tick watches the stick, the second tick runs the inherited camera
 * search, and each added item repeats the search for a spot. Whatever Initialize subscribes,
 * Dispose must remove.
 */
#include "game/Level/Player/States/PlayerIdleState.h"

#include <memory>

#include "game/Core/Timer.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Player/States/PlayerCleaningState.h"
#include "game/Level/Player/States/PlayerElevatorState.h"
#include "game/Level/Player/States/PlayerOnItemState.h"
#include "game/Level/Player/States/PlayerReceptionState.h"
#include "game/Level/Player/States/PlayerWalkState.h"
#include "game/Managers/GameManager.h"
#include "game/Plugins/Joystick/Joystick.h"

namespace Game::Level::Player::States {

void PlayerIdleState::Initialize() {
    _timer->ONE_SECOND_TICK.Add({this, &PlayerIdleState::OnSecondTick});
    _player->View().SetAgentEnabled(false);
    _player->View().Idle(_player->Model().Sex, CarriedCount(*_gameManager));
    _player->FireIdle();
    _gameManager->ITEM_ADDED.Add({this, &PlayerIdleState::OnItemAdded});
    _timer->TICK.Add({this, &PlayerIdleState::OnTICK});
    // Comes last because it may switch the state at once; a subscription added after that would
    // miss the removal in Dispose.
    FindClosestUsedItem();
}

void PlayerIdleState::Dispose() {
    _timer->ONE_SECOND_TICK.Remove({this, &PlayerIdleState::OnSecondTick});
    _gameManager->ITEM_ADDED.Remove({this, &PlayerIdleState::OnItemAdded});
    _timer->TICK.Remove({this, &PlayerIdleState::OnTICK});
}

void PlayerIdleState::OnTICK() {
    if (JoystickOf(*_gameView).IsTouched()) _player->SwitchToState(std::make_unique<PlayerWalkState>());
}

// A spot can appear under a player who already stands still. The whole search is repeated, so the
// spot found need not be the one just added.
void PlayerIdleState::OnItemAdded(Core::ItemController* /*item*/) {
    FindClosestUsedItem();
}

void PlayerIdleState::FindClosestUsedItem() {
    // Only the first spot that holds the player counts; a cash pile registered before a buy spot
    // keeps the player idle.
    Core::ItemController* item = _gameManager->FindClosestUsedItem();
    // No spot holds the player, so it stays idle; the item is read just below and the item states
    // throw on null.
    if (!item) return;
    switch (item->Type()) {
        case Domain::ItemType::Clean:
            _player->SwitchToState(std::make_unique<PlayerCleaningState>(item));
            break;
        case Domain::ItemType::BuyUpdate:
            _player->SwitchToState(std::make_unique<PlayerOnItemState>(item));
            break;
        case Domain::ItemType::ReceptionDesk:
            _player->SwitchToState(std::make_unique<PlayerReceptionState>(item));
            break;
        case Domain::ItemType::ShowHud:
            _player->SwitchToState(std::make_unique<PlayerElevatorState>(item));
            break;
        // Other kinds of item have no state for the player to stand in, so it stays idle.
        default:
            break;
    }
}

}  // namespace Game::Level::Player::States
