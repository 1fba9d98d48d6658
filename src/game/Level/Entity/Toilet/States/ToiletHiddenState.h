#pragma once

#include "game/Level/Entity/Toilet/States/ToiletState.h"

namespace Game::Level::Entity::Area {
class AreaController;
}

namespace Game::Level::Entity::Toilet::States {

// Waits for its area to be bought and the hotel progress to reach the block's target. Once the area
// is bought the walls that stand before the block is built are shown.
class ToiletHiddenState final : public ToiletState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    // Returns true when the block left this state.
    bool CheckIsPurchasable(int progress);
    void OnProgressChanged(int progress) { CheckIsPurchasable(progress); }
    void OnAreaPurchased(Area::AreaController* area);
    void OnLvlChanged(int lvl);
    bool IsAreaPurchased() const;

    Area::AreaController* _area = nullptr;
};

}  // namespace Game::Level::Entity::Toilet::States
