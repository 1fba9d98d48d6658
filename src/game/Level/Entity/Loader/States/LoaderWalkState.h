#pragma once

#include <glm/glm.hpp>

#include "game/Level/Entity/Loader/States/LoaderUpdateState.h"

namespace Game::Level::Entity::Loader::States {

// A walk at the loader's speed when it sets out; an upgrade bought on the way applies to the next
// walk. Arriving does not end the walk: OnReachDistance runs on every tick at the end position
// until the loader is sent on.
class LoaderWalkState : public LoaderUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

    const glm::vec3& EndPosition() const { return _endPosition; }

protected:
    explicit LoaderWalkState(const glm::vec3& endPosition) : _endPosition(endPosition) {}

    virtual void OnReachDistance() = 0;

    glm::vec3 _endPosition;

private:
    void OnTick();
};

}  // namespace Game::Level::Entity::Loader::States
