#pragma once

#include "game/Level/Entity/Area/States/AreaState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Area::States {

// The area's spot takes the player's cash until the price is paid.
class AreaReadyToPurchaseState final : public AreaState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void PlayerOnItem(Core::ItemController* item);

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(AreaState, &AreaReadyToPurchaseState::_gameManager)
};

}  // namespace Game::Level::Entity::Area::States
