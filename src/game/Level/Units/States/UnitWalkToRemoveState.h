#pragma once

#include "game/Level/Units/States/UnitWalkState.h"

namespace Game::Level::Units::States {

// Walks the guest out of the hotel; on arrival the guest asks to be removed.
class UnitWalkToRemoveState : public UnitWalkState {
public:
    explicit UnitWalkToRemoveState(const glm::vec3& position) : UnitWalkState(position) {}

    void Initialize() override;

protected:
    void OnReachDistance() override;

private:
    bool _removeRaised = false;
};

}  // namespace Game::Level::Units::States
