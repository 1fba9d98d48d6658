#pragma once

#include <string>
#include <vector>

#include "game/Config/ReceptionConfig.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Entity::Reception {

// The reception's level, its next upgrade and how many desks are staffed and open.
class ReceptionModel : public Core::EntityModel {
public:
    // Service time of one guest at a desk, in seconds.
    static constexpr float DefaultUnitProceedTime = 1.0f;

    ReceptionModel(std::string id, int lvl, Domain::EntityType type, const Config::ReceptionConfig& config);

    int GetLvlLength() const override;
    void GetUpdatedValues() override;

    int ReceptionistCount = 0;
    float UnitProceedTime = DefaultUnitProceedTime;
    std::vector<Config::ReceptionLvlConfig> Lvls;
    // Desks in use.
    int ItemsToShow = 1;
};

}  // namespace Game::Level::Entity::Reception
