#pragma once

#include "game/Level/Entity/Utility/States/UtilityState.h"

namespace Game::Level::Entity::Utility::States {

// Decides at load whether the store is there already or still hidden.
class UtilityInitializeState final : public UtilityState {
public:
    void Initialize() override;
};

}  // namespace Game::Level::Entity::Utility::States
