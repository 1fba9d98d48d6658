#pragma once

#include <memory>

#include "game/Config/PlayerConfig/UnlockConditionConfig.h"

namespace Game::Config::PlayerConfig {

// No condition: the character can always be chosen.
class FreeConditionConfig : public UnlockConditionConfig {
public:
    FreeConditionConfig() : UnlockConditionConfig(UnlockConditionType::Free) {}
    FreeConditionConfig(const FreeConditionConfig&) = default;

    std::unique_ptr<UnlockConditionConfig> Clone() const override;
};

}  // namespace Game::Config::PlayerConfig
