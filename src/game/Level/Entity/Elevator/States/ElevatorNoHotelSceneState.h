#pragma once

#include "game/Level/Entity/Elevator/States/ElevatorState.h"

namespace Game::Level::Entity::Elevator::States {

// There is no hotel to lead to: the elevator stays hidden for good.
class ElevatorNoHotelSceneState final : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override {}
};

}  // namespace Game::Level::Entity::Elevator::States
