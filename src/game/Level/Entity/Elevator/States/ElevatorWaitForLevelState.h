#pragma once

#include "game/Level/Entity/Elevator/States/ElevatorState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Elevator::States {

// Shown locked until the hotel reaches its last level; stepping on the spot tells the level needed.
class ElevatorWaitForLevelState final : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void PlayerOnItem(Core::ItemController* item);
    void OnLvlChanged(int lvl);

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(ElevatorState, &ElevatorWaitForLevelState::_gameManager)
};

}  // namespace Game::Level::Entity::Elevator::States
