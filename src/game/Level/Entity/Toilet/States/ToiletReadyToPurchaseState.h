#pragma once

#include "game/Level/Entity/Toilet/States/ToiletState.h"
#include "game/UI/GameView.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Toilet::States {

// The block's buy spot takes the player's cash until the price is paid; then the block opens. The
// player is not stopped by the purchase.
class ToiletReadyToPurchaseState final : public ToiletState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void PlayerOnItem(Core::ItemController* item);
    void OnLvlChanged(int lvl);

    UI::GameView* _gameView = nullptr;
    BELLHOP_INJECT(ToiletState, &ToiletReadyToPurchaseState::_gameView)
};

}  // namespace Game::Level::Entity::Toilet::States
