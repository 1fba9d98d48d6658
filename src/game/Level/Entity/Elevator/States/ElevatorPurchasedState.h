#pragma once

#include "game/Level/Entity/Elevator/States/ElevatorState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Elevator::States {

// Bought: the doors open while the player is near (checked once a second) and the spot inside
// opens the hotels list.
class ElevatorPurchasedState final : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override;

    static constexpr float _openDoorDistance = 5.0f;

private:
    void OnLvlChanged(int lvl);
    void OnSecondTick();

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(ElevatorState, &ElevatorPurchasedState::_gameManager)
};

}  // namespace Game::Level::Entity::Elevator::States
