#pragma once

#include <glm/glm.hpp>

#include "game/Level/Units/States/UnitState.h"

namespace Game::Level::Units::States {

// Walks to a point and idles there.
class UnitWalkState : public UnitState {
public:
    // Characters count as arrived this close to their target.
    static constexpr float ReachDistance = 0.05f;

    explicit UnitWalkState(const glm::vec3& endPosition) : _endPosition(endPosition) {}

    void Initialize() override;
    void Dispose() override;

    const glm::vec3& EndPosition() const { return _endPosition; }

protected:
    UnitWalkState() = default;

    // Runs once the guest is within ReachDistance of the end position.
    virtual void OnReachDistance();
    void StartWalk();

    glm::vec3 _endPosition{0.0f};

private:
    void OnTick();

    // A walking agent this slow, this close to its spot, has stopped short of it.
    static constexpr float _stalledSpeed = 0.05f;
    static constexpr float _stalledGap = 0.5f;

    bool _walking = false;
};

}  // namespace Game::Level::Units::States
