#pragma once

#include "game/Level/Entity/Elevator/States/ElevatorState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Area {
class AreaController;
}

namespace Game::Level::Entity::Elevator::States {

// Picks the first real state: no hotel to lead to, bought, ready, locked or hidden.
class ElevatorInitializeState final : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override {}

private:
    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(ElevatorState, &ElevatorInitializeState::_gameManager)

    Area::AreaController* _area = nullptr;
};

}  // namespace Game::Level::Entity::Elevator::States
