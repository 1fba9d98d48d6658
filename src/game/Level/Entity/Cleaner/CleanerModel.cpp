/*
 * Loads a cleaner's level table and prices, and keeps its level inside the table.
 */
#include "game/Level/Entity/Cleaner/CleanerModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/Logger/Log.h"

namespace Game::Level::Entity::Cleaner {

CleanerModel::CleanerModel(std::string id, int lvl, Core::EntityType type,
                           const Config::CleanerConfig& config)
    : EntityModel(std::move(id), lvl, type), Lvls(config.Lvls) {
    if (Lvls.empty()) throw std::invalid_argument("cleaner " + ID + " has no levels");
    // With three levels last is 2, so a saved level of 5 becomes 2 and -1 becomes 0; an empty
    // table would leave no valid range, hence the throw above.
    const int last = static_cast<int>(Lvls.size()) - 1;
    if (Lvl < 0 || Lvl > last) {
        Logger::Log::Warning("Cleaner " + ID + " saved at level " + std::to_string(Lvl) + " of " +
                             std::to_string(Lvls.size()) + "; using " +
                             std::to_string(std::clamp(Lvl, 0, last)));
        Lvl = std::clamp(Lvl, 0, last);
    }
    PricePurchase = config.PricePurchase;
    TargetPurchaseValue = config.TargetPurchaseProgress;
    Area = config.Area;
    UpdateModel();
}

int CleanerModel::GetLvlLength() const {
    return static_cast<int>(Lvls.size());
}

void CleanerModel::GetUpdatedValues() {
    // Price and progress target belong to the level being bought, speed to the one held: with Lvl
    // 0 and LvlNext 1, they come from entries 1 and 0.
    const auto& next = Lvls[static_cast<std::size_t>(LvlNext)];
    TargetUpdateProgress = next.TargetUpdateProgress;
    PriceUpdate = next.Price;
    Speed = Lvls[static_cast<std::size_t>(Lvl)].Speed;
}

}  // namespace Game::Level::Entity::Cleaner
