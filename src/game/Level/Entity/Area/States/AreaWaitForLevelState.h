#pragma once

#include "game/Level/Entity/Area/States/AreaState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Area::States {

// Locked until the hotel reaches the area's level. Its spot stays registered so that stepping on it
// tells the player which level is needed.
class AreaWaitForLevelState final : public AreaState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnLvlChanged(int lvl);
    void OnAreaPurchased(AreaController* area);
    void PlayerOnItem(Core::ItemController* item);

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(AreaState, &AreaWaitForLevelState::_gameManager)

    // The area numbered one below; areas 1 and 2 have none.
    AreaController* _prevArea = nullptr;
};

}  // namespace Game::Level::Entity::Area::States
