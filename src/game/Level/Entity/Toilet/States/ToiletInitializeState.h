#pragma once

#include "game/Level/Entity/Toilet/States/ToiletState.h"

namespace Game::Level::Entity::Toilet::States {

// Picks the block's first state from what is saved: bought, open for purchase, or hidden.
class ToiletInitializeState final : public ToiletState {
public:
    void Initialize() override;
};

}  // namespace Game::Level::Entity::Toilet::States
