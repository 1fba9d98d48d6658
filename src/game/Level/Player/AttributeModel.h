#pragma once

#include <string>

#include "game/Config/PlayerConfig/AttributeConfig.h"
#include "game/Config/PlayerConfig/AttributeType.h"
#include "game/Core/Observer/Observable.h"

namespace Game::Level::Player {

// One attribute of one character: the common nominal value plus the character's own bonus. Fixed
// once built.
class AttributeModel : public Game::Core::Observer::Observable {
public:
    AttributeModel(const Config::PlayerConfig::AttributeConfig& config, float addValue);

    std::string Label;
    Config::PlayerConfig::AttributeType Type;
    std::string Icon;
    float NominalValue;
    float AddValue;
    float Value() const { return NominalValue + AddValue; }
};

}  // namespace Game::Level::Player
