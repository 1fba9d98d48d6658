#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Core/Timer.h"

namespace Game::Level::Entity::Area {
class AreaController;
}

namespace Game::Level::Entity::Area::States {

// A state of one area, injected from the area's own context.
class AreaState : public Game::Core::StateManager::State {
protected:
    AreaController* _area = nullptr;
    Game::Core::Timer* _timer = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &AreaState::_area, &AreaState::_timer)
};

}  // namespace Game::Level::Entity::Area::States
