#pragma once

#include <string>
#include <vector>

#include "game/Config/LoaderConfig.h"
#include "game/Config/LoaderLvlConfig.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Entity::Loader {

// A loader's price and level table; its walking speed follows its level.
class LoaderModel final : public Core::EntityModel {
public:
    // A saved level past the end of the table is taken as the last level. A configuration without
    // levels is refused.
    LoaderModel(std::string id, int lvl, Core::EntityType type, const Config::LoaderConfig& config);

    int GetLvlLength() const override;
    void GetUpdatedValues() override;

    float Speed = 0.0f;  // units per second at this level
    std::vector<Config::LoaderLvlConfig> Lvls;
};

}  // namespace Game::Level::Entity::Loader
