#include "game/Level/Player/States/PlayerItemState.h"

#include <memory>
#include <stdexcept>

#include "game/Core/Timer.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Level/Player/States/PlayerWalkState.h"
#include "game/Managers/GameManager.h"
#include "game/Plugins/Joystick/Joystick.h"

namespace Game::Level::Player::States {

PlayerItemState::PlayerItemState(Core::ItemController* item) : _item(item) {
    if (item == nullptr) throw std::invalid_argument("an item state needs its item");
}

void PlayerItemState::Initialize() {
    // Out of the searches while the player stands on it.
    _gameManager->RemoveItem(_item);
    _timer->TICK.Add({this, &PlayerItemState::OnTick});
}

void PlayerItemState::Dispose() {
    _timer->TICK.Remove({this, &PlayerItemState::OnTick});
    if (_item->Model().Duration > 0.0f) _gameManager->AddItem(_item);
}

void PlayerItemState::OnTick() {
    // The stay's step still runs in the tick the stick takes the player away. That step may end
    // the stay for good and free this state, so nothing of it is touched afterwards.
    if (JoystickOf(*_gameView).IsTouched()) _player->SwitchToState(std::make_unique<PlayerWalkState>());
    PlayerOnItem();
}

void PlayerItemState::PlayerOnItem() {
    Core::ItemModel& model = _item->Model();
    model.Duration -= _timer->DeltaTime();
    model.SetChanged();
    if (model.Duration <= 0.0f) OnItemFinished();
}

void PlayerItemState::OnItemFinished() {
    PlayerController* player = _player;
    _item->FireItemFinished();
    player->SwitchToState(std::make_unique<PlayerIdleState>());
}

}  // namespace Game::Level::Player::States
