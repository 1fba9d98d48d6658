#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Level/Core/EntityModel.h"
#include "game/Logger/Log.h"

namespace Game::Level::Core {

// A hired worker's price and level table; its walking speed follows its level. Cleaners and loaders
// read records of the same shape, so one model serves both.
template <class StaffConfig>
class StaffModel : public EntityModel {
public:
    using LvlConfig = typename decltype(StaffConfig::Lvls)::value_type;

    // A saved level past the end of the table is taken as the last level. A configuration without
    // levels is refused. `kind` names the worker in messages ("Cleaner", "Loader").
    StaffModel(std::string id, int lvl, Domain::EntityType type, const StaffConfig& config, const std::string& kind)
        : EntityModel(std::move(id), lvl, type), Lvls(config.Lvls) {
        if (Lvls.empty()) throw std::invalid_argument(kind + " " + ID + " has no levels");
        const int last = static_cast<int>(Lvls.size()) - 1;
        if (Lvl < 0 || Lvl > last) {
            const int used = std::clamp(Lvl, 0, last);
            Logger::Log::Warning(kind + " " + ID + " saved at level " + std::to_string(Lvl) + " of " +
                                 std::to_string(Lvls.size()) + "; using " + std::to_string(used));
            Lvl = used;
        }
        PricePurchase = config.PricePurchase;
        TargetPurchaseValue = config.TargetPurchaseProgress;
        Area = config.Area;
        UpdateModel();
    }

    int GetLvlLength() const override { return static_cast<int>(Lvls.size()); }

    void GetUpdatedValues() override {
        const auto& next = Lvls[static_cast<std::size_t>(LvlNext)];
        TargetUpdateProgress = next.TargetUpdateProgress;
        PriceUpdate = next.Price;
        Speed = Lvls[static_cast<std::size_t>(Lvl)].Speed;
    }

    float Speed = 0.0f;  // units per second at this level
    std::vector<LvlConfig> Lvls;
};

}  // namespace Game::Level::Core
