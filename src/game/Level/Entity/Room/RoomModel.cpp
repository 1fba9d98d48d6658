/*
 * Copies a room's configuration into its model and derives from the level table whatever depends
 * on the level. The constructor brings a saved level into range first, because GetUpdatedValues
 * indexes the table without a check.
 */
#include "game/Level/Entity/Room/RoomModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/Logger/Log.h"

namespace Game::Level::Entity::Room {

RoomModel::RoomModel(std::string id, int lvl, Domain::EntityType type, const Config::RoomConfig& config,
                     int visualIndex)
    : EntityModel(std::move(id), lvl, type), VisualIndex(visualIndex), Lvls(config.Lvls) {
    // The message reads ID because the parameter id was moved into the base class.
    if (Lvls.empty()) throw std::invalid_argument("room " + ID + " has no levels");
    const int last = static_cast<int>(Lvls.size()) - 1;
    if (Lvl < 0 || Lvl > last) {
        // Logged before the correction, so the message still shows the saved level. With three
        // levels, a saved 5 becomes 2 and a saved -1 becomes 0.
        Logger::Log::Warning("Room " + ID + " saved at level " + std::to_string(Lvl) + " of " +
                             std::to_string(Lvls.size()) + "; using " +
                             std::to_string(std::clamp(Lvl, 0, last)));
        Lvl = std::clamp(Lvl, 0, last);
    }
    StayDuration = config.StayDuration;
    TargetPurchaseValue = config.TargetPurchaseProgress;
    PricePurchase = config.PricePurchase;
    PurchaseProgressReward = config.PurchaseProgressReward;
    UpdateProgressReward = config.UpdateProgressReward;
    Area = config.Area;
    UpdateModel();
}

int RoomModel::GetLvlLength() const {
    return static_cast<int>(Lvls.size());
}

// What the next upgrade costs comes from the row of LvlNext, what the room earns now from the row
// of Lvl.
void RoomModel::GetUpdatedValues() {
    const auto& next = Lvls[static_cast<std::size_t>(LvlNext)];
    TargetUpdateProgress = next.TargetUpdateProgress;
    PriceUpdate = next.PriceUpdate;
    const auto& current = Lvls[static_cast<std::size_t>(Lvl)];
    CleaningTime = current.CleaningTime;
    StayFee = current.StayFee;
    EntranceFee = current.EntranceFee;
}

}  // namespace Game::Level::Entity::Room
