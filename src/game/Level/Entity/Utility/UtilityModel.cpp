#include "game/Level/Entity/Utility/UtilityModel.h"

#include <utility>

namespace Game::Level::Entity::Utility {

UtilityModel::UtilityModel(std::string id, int lvl, Domain::EntityType type,
                           const Config::UtilityConfig& config)
    : EntityModel(std::move(id), lvl, type) {
    Area = config.Area;
    TargetPurchaseValue = config.TargetPurchaseProgress;
    // No level table: maxed from the start, like every kind without levels.
    UpdateModel();
}

int UtilityModel::GetLvlLength() const {
    return 0;
}

void UtilityModel::GetUpdatedValues() {}

}  // namespace Game::Level::Entity::Utility
