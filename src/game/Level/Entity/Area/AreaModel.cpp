/*
 * Takes an area's price and the hotel level that unlocks it from its config before UpdateModel
 * runs.
 */
#include "game/Level/Entity/Area/AreaModel.h"

#include <utility>

namespace Game::Level::Entity::Area {

AreaModel::AreaModel(std::string id, int lvl, Domain::EntityType type, const Config::AreaConfig& config)
    : EntityModel(std::move(id), lvl, type) {
    PricePurchase = config.PricePurchase;
    TargetPurchaseValue = config.TargetLvl;
    UpdateModel();
}

}  // namespace Game::Level::Entity::Area
