#pragma once

#include <string>
#include <utility>

#include "game/Config/LoaderConfig.h"
#include "game/Level/Core/StaffModel.h"

namespace Game::Level::Entity::Loader {

// A loader's price and level table; its walking speed follows its level.
class LoaderModel final : public Core::StaffModel<Config::LoaderConfig> {
public:
    LoaderModel(std::string id, int lvl, Domain::EntityType type, const Config::LoaderConfig& config)
        : StaffModel(std::move(id), lvl, type, config, "Loader") {}
};

}  // namespace Game::Level::Entity::Loader
