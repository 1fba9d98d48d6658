/*
 * Defines the unlock condition that carries a count of login days; its constructor fixes Type to
 * GameLogin, which tells readers what to downcast to.
 */
#pragma once

#include <memory>

#include "game/Config/PlayerConfig/UnlockConditionConfig.h"

namespace Game::Config::PlayerConfig {

class GameLoginConditionConfig : public UnlockConditionConfig {
public:
    GameLoginConditionConfig() : UnlockConditionConfig(UnlockConditionType::GameLogin) {}
    GameLoginConditionConfig(const GameLoginConditionConfig&) = default;

    std::unique_ptr<UnlockConditionConfig> Clone() const override;

    int DaysCount = 0;  // days of login in a row
};

}  // namespace Game::Config::PlayerConfig
