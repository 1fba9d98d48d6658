#pragma once

#include "game/Level/Entity/Utility/States/UtilityState.h"

namespace Game::Level::Entity::Utility::States {

// The store is there: its furniture shows and its outside walls follow the hotel level.
class UtilityPurchasedState final : public UtilityState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnLvlChanged(int lvl);
};

}  // namespace Game::Level::Entity::Utility::States
