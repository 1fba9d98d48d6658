#pragma once

#include "game/Level/Entity/Cleaner/States/CleanerState.h"

namespace Game::Level::Entity::Cleaner::States {

// Chooses where a cleaner starts: at home when hired, for hire, or out of sight.
class CleanerInitializeState final : public CleanerState {
public:
    void Initialize() override;
    void Dispose() override {}
};

}  // namespace Game::Level::Entity::Cleaner::States
