#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Core/Timer.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Core {
class ItemController;
}
namespace Game::Level::Entity::Cleaner {
class CleanerController;
}

namespace Game::Level::Entity::Cleaner::States {

// A state of one cleaner, injected from the cleaner's own context.
class CleanerState : public Game::Core::StateManager::State {
protected:
    // The work search: the first registered spot of the cleaner's kind in its area is taken out of
    // the registry, so that nobody else takes it, and the cleaner walks there. The argument (a newly
    // registered spot, when raised) is not looked at.
    void FindUsedItem(Core::ItemController* item);

    CleanerController* _cleaner = nullptr;
    Game::Core::Timer* _timer = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &CleanerState::_cleaner, &CleanerState::_timer,
                   &CleanerState::_gameManager, &CleanerState::_gameView)
};

}  // namespace Game::Level::Entity::Cleaner::States
