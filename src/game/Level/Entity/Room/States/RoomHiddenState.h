#pragma once

#include "game/Level/Entity/Room/States/RoomState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Area {
class AreaController;
}

namespace Game::Level::Entity::Room::States {

// Waits for its area to be bought and the hotel progress to reach the room's target. Once the area
// is bought the walls that stand before the room is built are shown.
class RoomHiddenState final : public RoomState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    // Returns true when the room left this state.
    bool CheckIsPurchasable(int progress);
    void OnProgressChanged(int progress) { CheckIsPurchasable(progress); }
    void OnAreaPurchased(Area::AreaController* area);
    void OnLvlChanged(int lvl);
    bool IsAreaPurchased() const;

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(RoomState, &RoomHiddenState::_gameManager)

    Area::AreaController* _area = nullptr;
};

}  // namespace Game::Level::Entity::Room::States
