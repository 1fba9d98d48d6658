#pragma once

#include <string>
#include <vector>

#include "game/Config/RoomConfig.h"
#include "game/Config/RoomLvlConfig.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Entity::Room {

// A room's prices, fees and chosen look; the fees and cleaning time follow its level.
class RoomModel final : public Core::EntityModel {
public:
    // A saved level past the end of the table (a hotel whose rooms lost levels) is taken as the
    // last level. A configuration without levels is refused.
    RoomModel(std::string id, int lvl, Domain::EntityType type, const Config::RoomConfig& config,
              int visualIndex);

    int GetLvlLength() const override;
    void GetUpdatedValues() override;

    int VisualIndex = 0;
    float CleaningTime = 0.0f;  // seconds per furniture item at this level
    int StayFee = 0;            // into the room's pile at the end of a stay
    float StayDuration = 0.0f;  // seconds, the same at every level
    int EntranceFee = 0;        // into the reception's pile at check-in
    std::vector<Config::RoomLvlConfig> Lvls;
};

}  // namespace Game::Level::Entity::Room
