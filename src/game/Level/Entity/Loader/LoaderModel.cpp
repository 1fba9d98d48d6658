/*
 * Restores a loader's level, prices and speed from its config and saved level. The level is
 * brought into the table's range before UpdateModel runs.
 */
#include "game/Level/Entity/Loader/LoaderModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/Logger/Log.h"

namespace Game::Level::Entity::Loader {

LoaderModel::LoaderModel(std::string id, int lvl, Core::EntityType type, const Config::LoaderConfig& config)
    : EntityModel(std::move(id), lvl, type), Lvls(config.Lvls) {
    if (Lvls.empty()) throw std::invalid_argument("loader " + ID + " has no levels");
    const int last = static_cast<int>(Lvls.size()) - 1;
    // With three levels last is 2, so a saved 5 becomes 2 and a saved -1 becomes 0, each with a
    // warning. The empty table was refused above, so last is at least 0.
    if (Lvl < 0 || Lvl > last) {
        Logger::Log::Warning("Loader " + ID + " saved at level " + std::to_string(Lvl) + " of " +
                             std::to_string(Lvls.size()) + "; using " +
                             std::to_string(std::clamp(Lvl, 0, last)));
        Lvl = std::clamp(Lvl, 0, last);
    }
    PricePurchase = config.PricePurchase;
    TargetPurchaseValue = config.TargetPurchaseProgress;
    Area = config.Area;
    UpdateModel();
}

int LoaderModel::GetLvlLength() const {
    return static_cast<int>(Lvls.size());
}

void LoaderModel::GetUpdatedValues() {
    // Target and price come from the next level, but speed from the current one.
    const auto& next = Lvls[static_cast<std::size_t>(LvlNext)];
    TargetUpdateProgress = next.TargetUpdateProgress;
    PriceUpdate = next.Price;
    Speed = Lvls[static_cast<std::size_t>(Lvl)].Speed;
}

}  // namespace Game::Level::Entity::Loader
