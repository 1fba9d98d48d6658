#pragma once

namespace Game::Level::Entity::Elevator {

// The elevator to the other hotels, bought at the hotel's last level.
class ElevatorController {
public:
    virtual ~ElevatorController() = default;

    virtual void Dispose() {}
};

}  // namespace Game::Level::Entity::Elevator
