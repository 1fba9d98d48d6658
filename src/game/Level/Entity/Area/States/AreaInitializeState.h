#pragma once

#include "game/Level/Entity/Area/States/AreaState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Area::States {

// Picks the first real state: bought, waiting for its hotel level, or ready to be bought.
class AreaInitializeState final : public AreaState {
public:
    void Initialize() override;
    void Dispose() override {}

private:
    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(AreaState, &AreaInitializeState::_gameManager)
};

}  // namespace Game::Level::Entity::Area::States
