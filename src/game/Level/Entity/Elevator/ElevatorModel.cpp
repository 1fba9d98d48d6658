/*
 * Fills in the elevator's purchase data: area and price come from the config, while the target
 * level is the caller's maxLevel.
 */
#include "game/Level/Entity/Elevator/ElevatorModel.h"

#include <utility>

namespace Game::Level::Entity::Elevator {

ElevatorModel::ElevatorModel(std::string id, int lvl, Domain::EntityType type,
                             const Config::ElevatorConfig& config, int nextHotel, int maxLevel)
    : EntityModel(std::move(id), lvl, type), NextHotel(nextHotel) {
    TargetPurchaseValue = maxLevel;
    Area = config.Area;
    PricePurchase = config.PricePurchase;
}

}  // namespace Game::Level::Entity::Elevator
