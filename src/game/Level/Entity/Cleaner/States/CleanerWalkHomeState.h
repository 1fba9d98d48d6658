#pragma once

#include "game/Level/Entity/Cleaner/States/CleanerWalkState.h"

namespace Game::Level::Entity::Cleaner::States {

// Walks home, turning to the next spot of its kind at once if one is registered on the way.
class CleanerWalkHomeState final : public CleanerWalkState {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    void OnReachDistance() override;
};

}  // namespace Game::Level::Entity::Cleaner::States
