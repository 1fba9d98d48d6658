#pragma once

#include "game/Core/Observer/Observable.h"

namespace Game::Level::Units {

// How fast a guest walks and turns.
class UnitModel : public Game::Core::Observer::Observable {
public:
    UnitModel(float walkSpeed, float rotateSpeed) : WalkSpeed(walkSpeed), RotateSpeed(rotateSpeed) {}
    ~UnitModel() override = default;

    float WalkSpeed = 0.0f;
    float RotateSpeed = 0.0f;
};

}  // namespace Game::Level::Units
