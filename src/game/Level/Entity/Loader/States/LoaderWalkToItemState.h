#pragma once

#include "game/Level/Entity/Loader/States/LoaderWalkState.h"

namespace Game::Level::Entity::Loader::States {

// Walks to a cabin that needs a refill and reports its arrival.
class LoaderWalkToItemState final : public LoaderWalkState {
public:
    explicit LoaderWalkToItemState(const glm::vec3& endPosition) : LoaderWalkState(endPosition) {}

protected:
    void OnReachDistance() override;
};

}  // namespace Game::Level::Entity::Loader::States
