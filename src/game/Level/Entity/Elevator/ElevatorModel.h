#pragma once

#include <string>

#include "game/Config/ElevatorConfig.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Entity::Elevator {

// The elevator is bought once, at the hotel's last level, and has no upgrades. Its purchase target
// is that last level.
class ElevatorModel final : public Core::EntityModel {
public:
    ElevatorModel(std::string id, int lvl, Domain::EntityType type, const Config::ElevatorConfig& config,
                  int nextHotel, int maxLevel);

    int GetLvlLength() const override { return 0; }
    void GetUpdatedValues() override {}

    // Scene index of the hotel the elevator leads to.
    int NextHotel = 0;
};

}  // namespace Game::Level::Entity::Elevator
