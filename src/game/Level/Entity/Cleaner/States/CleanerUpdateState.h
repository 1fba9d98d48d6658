#pragma once

#include "game/Level/Entity/Cleaner/States/CleanerState.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Cleaner::States {

// What the states of a hired cleaner share: its spot offers the next upgrade while one is offered.
// Leaving leaves the spot's registration as it is; the next hired state checks it again.
class CleanerUpdateState : public CleanerState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void CheckIsUpdatable(int progress);
    void PlayerOnItem(Core::ItemController* item);
};

}  // namespace Game::Level::Entity::Cleaner::States
