#pragma once

#include "game/Level/Entity/Loader/States/LoaderUpdateState.h"

namespace Game::Level::Entity::Loader::States {

// Stands where it is, facing the hall, holding what it carries.
class LoaderIdleState final : public LoaderUpdateState {
public:
    void Initialize() override;
};

}  // namespace Game::Level::Entity::Loader::States
