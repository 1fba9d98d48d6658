#pragma once

#include "game/Level/Entity/Cleaner/States/CleanerState.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Cleaner::States {

// The buy spot takes the player's cash until the cleaner is hired.
class CleanerReadyToPurchaseState final : public CleanerState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void PlayerOnItem(Core::ItemController* item);
};

}  // namespace Game::Level::Entity::Cleaner::States
