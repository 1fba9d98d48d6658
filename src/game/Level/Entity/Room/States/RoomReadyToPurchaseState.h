#pragma once

#include "game/Level/Entity/Room/States/RoomState.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Room::States {

// The room's buy spot takes the player's cash until the price is paid; then the room opens.
class RoomReadyToPurchaseState final : public RoomState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void PlayerOnItem(Core::ItemController* item);
    void OnLvlChanged(int lvl);

    Managers::GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    BELLHOP_INJECT(RoomState, &RoomReadyToPurchaseState::_gameManager, &RoomReadyToPurchaseState::_gameView)
};

}  // namespace Game::Level::Entity::Room::States
