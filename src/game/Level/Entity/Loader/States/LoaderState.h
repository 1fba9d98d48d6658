/*
 * Gives the loader's states the four objects they work with. The pointers are filled by injection,
 * not by a constructor, so a derived state must leave them alone until it has been injected;
 * Initialize is the place to start using them.
 */
#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Core/Timer.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Entity::Loader {
class LoaderController;
}

namespace Game::Level::Entity::Loader::States {

// A state of one loader, injected from the loader's own context.
class LoaderState : public Game::Core::StateManager::State {
protected:
    LoaderController* _loader = nullptr;
    Game::Core::Timer* _timer = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &LoaderState::_loader, &LoaderState::_timer,
                   &LoaderState::_gameManager, &LoaderState::_gameView)
};

}  // namespace Game::Level::Entity::Loader::States
