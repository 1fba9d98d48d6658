#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Utility {
class UtilityController;
}

namespace Game::Level::Entity::Utility::States {

// A state of the supply store, injected from the store's own context.
class UtilityState : public Game::Core::StateManager::State {
public:
    void Initialize() override {}
    void Dispose() override {}

protected:
    UtilityController* _utility = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &UtilityState::_utility, &UtilityState::_gameManager)

    // Whether the store's area is bought and `progress` has reached the store's target.
    bool IsPurchasable(int progress) const;
};

}  // namespace Game::Level::Entity::Utility::States
