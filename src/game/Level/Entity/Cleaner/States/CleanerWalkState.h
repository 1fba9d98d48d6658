#pragma once

#include <glm/glm.hpp>

#include "game/Level/Entity/Cleaner/States/CleanerUpdateState.h"

namespace Game::Level::Entity::Cleaner::States {

// A walk at the cleaner's speed when it sets out; an upgrade bought on the way applies to the next
// walk.
class CleanerWalkState : public CleanerUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

    const glm::vec3& EndPosition() const { return _endPosition; }

protected:
    CleanerWalkState() = default;
    explicit CleanerWalkState(const glm::vec3& endPosition) : _endPosition(endPosition) {}

    virtual void OnReachDistance() = 0;

    glm::vec3 _endPosition{0.0f};

private:
    void OnTick();
};

}  // namespace Game::Level::Entity::Cleaner::States
