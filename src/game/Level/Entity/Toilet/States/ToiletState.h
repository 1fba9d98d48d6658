/*
 * Common base of the toilet block's states, which supplies the block, timer and game manager by
 * injection. The pointers are null until then, so a state's work belongs in Initialize and not in
 * its constructor.
 */
#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Core/Timer.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Toilet {
class ToiletController;
}

namespace Game::Level::Entity::Toilet::States {

// A state of one toilet block, injected from the block's own context.
class ToiletState : public Game::Core::StateManager::State {
public:
    void Initialize() override {}
    void Dispose() override {}

protected:
    ToiletController* _toilet = nullptr;
    Game::Core::Timer* _timer = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    // A derived state with injected fields of its own names ToiletState as the parent in its
    // macro.
    BELLHOP_INJECT(Game::Core::StateManager::State, &ToiletState::_toilet, &ToiletState::_timer,
                   &ToiletState::_gameManager)
};

}  // namespace Game::Level::Entity::Toilet::States
