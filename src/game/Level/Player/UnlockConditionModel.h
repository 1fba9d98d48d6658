#pragma once

#include <string>
#include <string_view>

#include "game/Config/GameConfig.h"
#include "game/Config/PlayerConfig/UnlockConditionConfig.h"

namespace Game::Managers {
class GameManager;
}

namespace Game::Level::Player {

// Whether a character may be chosen and the text that says what unlocks it. Worked out once, when
// the model is built; a model built later sees the new counters.
class UnlockConditionModel {
public:
    UnlockConditionModel(int playerIndex, const Config::PlayerConfig::UnlockConditionConfig& config,
                         const Config::GameConfig& gameConfig, Managers::GameManager& gameManager);

    // The target stored under conditionKey + playerIndex; a stored 0 (or none) takes `defaultValue`
    // and keeps it from then on.
    static int LoadTargetValue(Managers::GameManager& gameManager, int playerIndex,
                               std::string_view conditionKey, int defaultValue);

    bool IsUnlocked() const { return _isUnlocked; }
    // May hold colour markup.
    const std::string& Message() const { return _message; }

private:
    bool _isUnlocked = false;
    std::string _message;
};

}  // namespace Game::Level::Player
