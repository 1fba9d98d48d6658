#pragma once

#include "game/Level/Entity/Elevator/States/ElevatorState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Elevator::States {

// The buy spot takes the player's cash until the price is paid.
class ElevatorReadyToPurchaseState final : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void PlayerOnItem(Core::ItemController* item);
    void OnLvlChanged(int lvl);

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(ElevatorState, &ElevatorReadyToPurchaseState::_gameManager)
};

}  // namespace Game::Level::Entity::Elevator::States
