#pragma once

#include <string>

#include "game/Config/UtilityConfig.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Entity::Utility {

// The supply store's area and the progress from which it appears; it has no levels and no price.
class UtilityModel final : public Core::EntityModel {
public:
    UtilityModel(std::string id, int lvl, Domain::EntityType type, const Config::UtilityConfig& config);

    int GetLvlLength() const override;
    void GetUpdatedValues() override;
};

}  // namespace Game::Level::Entity::Utility
