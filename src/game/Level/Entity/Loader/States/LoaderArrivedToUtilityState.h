#pragma once

#include "game/Level/Entity/Loader/States/LoaderState.h"

namespace Game::Level::Entity::Loader::States {

// Waits at the store to be served. Its spot takes no payment meanwhile.
class LoaderArrivedToUtilityState final : public LoaderState {
public:
    void Initialize() override;
    void Dispose() override {}
};

}  // namespace Game::Level::Entity::Loader::States
