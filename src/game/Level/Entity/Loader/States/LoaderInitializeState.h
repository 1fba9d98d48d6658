#pragma once

#include "game/Level/Entity/Loader/States/LoaderState.h"

namespace Game::Level::Entity::Loader::States {

// Chooses where a loader starts: at home when hired (and announced), for hire, or out of sight.
class LoaderInitializeState final : public LoaderState {
public:
    void Initialize() override;
    void Dispose() override {}
};

}  // namespace Game::Level::Entity::Loader::States
