#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "game/Config/PlayerConfig/UnlockConditionType.h"

namespace Game::Config::PlayerConfig {

// What unlocks a playable character. The kind is fixed at construction and matches the derived
// record, so code may downcast by `Type`.
class UnlockConditionConfig {
public:
    virtual ~UnlockConditionConfig() = default;
    UnlockConditionConfig& operator=(const UnlockConditionConfig&) = delete;

    virtual std::unique_ptr<UnlockConditionConfig> Clone() const = 0;

    const UnlockConditionType Type;

protected:
    explicit UnlockConditionConfig(UnlockConditionType type) : Type(type) {}
    UnlockConditionConfig(const UnlockConditionConfig&) = default;
};

// Reads {"Type": "GameLogin", "DaysCount": 3} and the like; an absent "Type" means Free. A member
// that belongs to another kind is an unknown member.
void from_json(const nlohmann::json& json, std::unique_ptr<UnlockConditionConfig>& config);

}  // namespace Game::Config::PlayerConfig
