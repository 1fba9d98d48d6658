#pragma once

#include "game/Level/Entity/Cleaner/States/CleanerUpdateState.h"

namespace Game::Level::Entity::Cleaner::States {

// At home, facing the hall, until a spot of its kind is registered in its area.
class CleanerIdleState final : public CleanerUpdateState {
public:
    void Initialize() override;
    void Dispose() override;
};

}  // namespace Game::Level::Entity::Cleaner::States
