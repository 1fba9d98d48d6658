#pragma once

#include <string>

#include "game/Config/AreaConfig.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Entity::Area {

// An area has no levels of its own, so it is maxed from creation; it is bought once the hotel
// reaches its TargetLvl.
class AreaModel final : public Core::EntityModel {
public:
    AreaModel(std::string id, int lvl, Domain::EntityType type, const Config::AreaConfig& config);
};

}  // namespace Game::Level::Entity::Area
