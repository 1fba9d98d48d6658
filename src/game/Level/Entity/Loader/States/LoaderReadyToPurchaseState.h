#pragma once

#include "game/Level/Entity/Loader/States/LoaderState.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Loader::States {

// The buy spot takes the player's cash until the loader is hired.
class LoaderReadyToPurchaseState final : public LoaderState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void PlayerOnItem(Core::ItemController* item);
};

}  // namespace Game::Level::Entity::Loader::States
