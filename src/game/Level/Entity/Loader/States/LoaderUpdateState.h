#pragma once

#include "game/Level/Entity/Loader/States/LoaderState.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Loader::States {

// What the states of a hired loader share: its spot offers the next upgrade while one is offered.
// Leaving leaves the spot's registration as it is; the next hired state checks it again.
class LoaderUpdateState : public LoaderState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void CheckIsUpdatable(int progress);
    void PlayerOnItem(Core::ItemController* item);
};

}  // namespace Game::Level::Entity::Loader::States
