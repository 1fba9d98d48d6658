#pragma once

#include <string>

#include "game/Config/ToiletConfig.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Entity::Toilet {

// A toilet block's price and what a visit pays. Blocks have no levels, so the model is always
// maxed and never offers an upgrade.
class ToiletModel final : public Core::EntityModel {
public:
    ToiletModel(std::string id, int lvl, Domain::EntityType type, const Config::ToiletConfig& config,
                int visualIndex);

    int GetLvlLength() const override { return 0; }
    void GetUpdatedValues() override {}

    int VisualIndex = 0;        // look of the cabins
    float StayDuration = 0.0f;  // seconds a guest spends in a cabin
    int StayFee = 0;            // into the block's pile when a guest leaves a cabin
};

}  // namespace Game::Level::Entity::Toilet
