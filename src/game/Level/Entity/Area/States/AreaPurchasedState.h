#pragma once

#include <map>

#include "game/Level/Entity/Area/States/AreaState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Core {
class HotelWallView;
}

namespace Game::Level::Entity::Area::States {

// The bought area shows its floors and walls for the hotel level; a wall it shares with a neighbour
// goes once that neighbour is bought too.
class AreaPurchasedState final : public AreaState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnLvlChanged(int lvl);
    void OnAreaPurchased(AreaController* area);

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(AreaState, &AreaPurchasedState::_gameManager)

    std::map<AreaController*, Core::HotelWallView*> _wallAreaMap;
};

}  // namespace Game::Level::Entity::Area::States
