#include "game/Level/Entity/Reception/ReceptionModel.h"

#include <stdexcept>
#include <utility>

namespace Game::Level::Entity::Reception {

ReceptionModel::ReceptionModel(std::string id, int lvl, Domain::EntityType type,
                               const Config::ReceptionConfig& config)
    : EntityModel(std::move(id), lvl, type), Lvls(config.Lvls) {
    // A saved level beyond the table (a shortened table, an edited store) would index past it.
    if (Lvls.empty()) throw std::invalid_argument("a reception needs at least one level");
    if (Lvl >= static_cast<int>(Lvls.size())) Lvl = static_cast<int>(Lvls.size()) - 1;
    if (Lvl < 0) Lvl = 0;
    UpdateModel();
}

int ReceptionModel::GetLvlLength() const {
    return static_cast<int>(Lvls.size());
}

void ReceptionModel::GetUpdatedValues() {
    TargetUpdateProgress = Lvls[LvlNext].TargetUpdateProgress;
    PriceUpdate = Lvls[LvlNext].Price;
    ReceptionistCount = Lvls[Lvl].ReceptionistCount;
}

}  // namespace Game::Level::Entity::Reception
