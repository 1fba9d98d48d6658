#pragma once

#include <string>
#include <utility>

#include "game/Config/CleanerConfig.h"
#include "game/Level/Core/StaffModel.h"

namespace Game::Level::Entity::Cleaner {

// A cleaner's price and level table; its walking speed follows its level.
class CleanerModel final : public Core::StaffModel<Config::CleanerConfig> {
public:
    CleanerModel(std::string id, int lvl, Domain::EntityType type, const Config::CleanerConfig& config)
        : StaffModel(std::move(id), lvl, type, config, "Cleaner") {}
};

}  // namespace Game::Level::Entity::Cleaner
