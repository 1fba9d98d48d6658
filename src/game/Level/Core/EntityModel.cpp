/*
 * Holds the level stepping shared by all kinds of place, which supply their table through the
 * virtual methods.
 */
#include "game/Level/Core/EntityModel.h"

#include <utility>

namespace Game::Level::Core {

EntityModel::EntityModel(std::string id, int lvl, Domain::EntityType type)
    : Type(type), ID(std::move(id)), Lvl(lvl) {}

EntityModel::~EntityModel() = default;

int EntityModel::GetLvlLength() const {
    return 0;
}

void EntityModel::UpdateModel() {
    LvlNext = Lvl + 1;
    // With 3 entries, Lvl 1 gives LvlNext 2; Lvl 2 would give 3, so it falls back to 2 and the
    // model is maxed.
    if (GetLvlLength() <= LvlNext) {
        IsMaxed = true;
        LvlNext = Lvl;
    }
    GetUpdatedValues();
}

void EntityModel::GetUpdatedValues() {}

}  // namespace Game::Level::Core
