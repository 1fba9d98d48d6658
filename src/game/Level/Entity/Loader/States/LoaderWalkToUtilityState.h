#pragma once

#include "game/Level/Entity/Loader/States/LoaderWalkState.h"

namespace Game::Level::Entity::Loader::States {

// Walks to the supply store; there it stops and waits to be served.
class LoaderWalkToUtilityState final : public LoaderWalkState {
public:
    explicit LoaderWalkToUtilityState(const glm::vec3& endPosition) : LoaderWalkState(endPosition) {}

protected:
    void OnReachDistance() override;
};

}  // namespace Game::Level::Entity::Loader::States
