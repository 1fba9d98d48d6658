#pragma once

#include <string>
#include <vector>

#include "game/Config/CleanerConfig.h"
#include "game/Config/CleanerLvlConfig.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Entity::Cleaner {

// A cleaner's price and level table; its walking speed follows its level.
class CleanerModel final : public Core::EntityModel {
public:
    // A saved level past the end of the table is taken as the last level. A configuration without
    // levels is refused.
    CleanerModel(std::string id, int lvl, Core::EntityType type, const Config::CleanerConfig& config);

    int GetLvlLength() const override;
    void GetUpdatedValues() override;

    float Speed = 0.0f;  // units per second at this level
    std::vector<Config::CleanerLvlConfig> Lvls;
};

}  // namespace Game::Level::Entity::Cleaner
