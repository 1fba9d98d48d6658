#pragma once

#include "game/Level/Entity/Loader/States/LoaderWalkState.h"

namespace Game::Level::Entity::Loader::States {

// Walks back to where it stood at the start and reports its arrival.
class LoaderWalkHomeState final : public LoaderWalkState {
public:
    explicit LoaderWalkHomeState(const glm::vec3& endPosition) : LoaderWalkState(endPosition) {}

protected:
    void OnReachDistance() override;
};

}  // namespace Game::Level::Entity::Loader::States
