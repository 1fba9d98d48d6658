/*
 * Builds a toilet block's model by copying its price, fee, stay time, reward and progress target
 * out of the config once, at construction.
 */
#include "game/Level/Entity/Toilet/ToiletModel.h"

#include <utility>

namespace Game::Level::Entity::Toilet {

ToiletModel::ToiletModel(std::string id, int lvl, Domain::EntityType type, const Config::ToiletConfig& config,
                         int visualIndex)
    : EntityModel(std::move(id), lvl, type), VisualIndex(visualIndex) {
    PricePurchase = config.PricePurchase;
    StayFee = config.StayFee;
    StayDuration = config.StayDuration;
    PurchaseProgressReward = config.PurchaseProgressReward;
    Area = config.Area;
    TargetPurchaseValue = config.TargetPurchaseProgress;
    // Last, so that the refresh sees every value copied above.
    UpdateModel();
}

}  // namespace Game::Level::Entity::Toilet
