#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Config/PlayerConfig/AttributeConfig.h"
#include "game/Config/PlayerConfig/AttributeInfo.h"
#include "game/Config/PlayerConfig/AttributeType.h"
#include "game/Config/PlayerConfig/PlayerIndex.h"
#include "game/Config/PlayerConfig/UnitSexType.h"
#include "game/Config/PlayerConfig/UnlockConditionConfig.h"

namespace Game::Config::PlayerConfig {

// One playable character. Copies are deep: each copy owns its own unlock condition.
class PlayerConfig {
public:
    PlayerConfig();
    PlayerConfig(const PlayerConfig& other);
    PlayerConfig& operator=(const PlayerConfig& other);
    PlayerConfig(PlayerConfig&&) noexcept = default;
    PlayerConfig& operator=(PlayerConfig&&) noexcept = default;
    ~PlayerConfig() = default;

    // Rebuilds InfoMap from Infos; a later entry for the same attribute wins.
    void Init();
    // The attribute's nominal value plus this character's bonus (0 without an InfoMap entry).
    // Throws std::out_of_range when `attributes` has no record of that type.
    float AttributeValue(AttributeType type,
                         const std::map<AttributeType, AttributeConfig>& attributes) const;

    PlayerIndex Index = PlayerIndex::Player0;
    UnitSexType Sex = UnitSexType::Male;
    std::string LabelKey;
    std::string Icon;  // picture name, resolved by the renderer
    std::string Body;  // body mesh name
    std::vector<AttributeInfo> Infos;
    // Never null; a character without a condition in its record is free.
    std::unique_ptr<::Game::Config::PlayerConfig::UnlockConditionConfig> UnlockConditionConfig;
    std::map<AttributeType, AttributeInfo> InfoMap;
};

void from_json(const nlohmann::json& json, PlayerConfig& config);

}  // namespace Game::Config::PlayerConfig
