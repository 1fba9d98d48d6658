/*
 * Declares the state that keeps the elevator out of sight, subscribed to area purchases from
 * Initialize until Dispose.
 */
#pragma once

#include "game/Level/Entity/Elevator/States/ElevatorState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Area {
class AreaController;
}

namespace Game::Level::Entity::Elevator::States {

// Nothing of the elevator shows until its area is bought.
class ElevatorHiddenState final : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    // Leaves this state only when the bought area has the same number as the elevator's own.
    void OnAreaPurchased(Area::AreaController* area);

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(ElevatorState, &ElevatorHiddenState::_gameManager)

    Area::AreaController* _area = nullptr;
};

}  // namespace Game::Level::Entity::Elevator::States
