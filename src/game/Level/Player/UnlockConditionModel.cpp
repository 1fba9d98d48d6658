/*
 * Works out from the saved progress whether a character is unlocked and which text explains the
 * condition. The constructor picks one branch by the condition's type, reads the matching counter
 * or purchase from the game model, and fills the flag and the message. Targets for logins and ads
 * pass through LoadTargetValue, so the stored target takes precedence over the configured one.
 */
#include "game/Level/Player/UnlockConditionModel.h"

#include <glm/vec4.hpp>

#include "game/Config/PlayerConfig/GameLoginConditionConfig.h"
#include "game/Config/PlayerConfig/HotelPurchaseConditionConfig.h"
#include "game/Config/PlayerConfig/WatchAdsConditionConfig.h"
#include "game/GameConstants.h"
#include "game/Domain/EntityType.h"
#include "game/Managers/GameManager.h"
#include "game/Utils/ColorUtil.h"

namespace Game::Level::Player {
namespace {

using Config::PlayerConfig::UnlockConditionType;

const glm::vec4 kTargetColor{0.0f, 168.0f / 255.0f, 1.0f, 1.0f};  // #00A8FF
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

std::string Colored(int value, const glm::vec4& color) {
    return Utils::ColorUtil::ColorString(std::to_string(value), color);
}

}  // namespace

UnlockConditionModel::UnlockConditionModel(int playerIndex,
                                           const Config::PlayerConfig::UnlockConditionConfig& config,
                                           const Config::GameConfig& /*gameConfig*/,
                                           Managers::GameManager& gameManager) {
    Domain::GameModel& model = gameManager.Model;
    // Type also decides which class the configuration is cast to. The casts are unchecked, so a
    // Type set on an object of another class would be undefined behaviour.
    switch (config.Type) {
        case UnlockConditionType::Free:
            _isUnlocked = true;
            break;
        case UnlockConditionType::HotelPurchase: {
            const auto& hotel =
                static_cast<const Config::PlayerConfig::HotelPurchaseConditionConfig&>(config);
            // The elevator of the hotel before leads to this one.
            const std::string id = Domain::GameModel::GenerateEntityID(
                hotel.HotelIndex - 1, Domain::EntityType::Elevator, hotel.HotelIndex);
            _isUnlocked = model.LoadPlaceIsPurchased(id);
            _message = "OPEN TOVRA HOTEL";
            break;
        }
        case UnlockConditionType::GameLogin: {
            const auto& login = static_cast<const Config::PlayerConfig::GameLoginConditionConfig&>(config);
            // DaysCount counts only while no target is stored for this character; after that, a
            // changed configuration does not move the goal.
            const int target =
                LoadTargetValue(gameManager, playerIndex, GameConstants::kTargetLoginDays, login.DaysCount);
            const int days = model.LoadLoginDays();
            // Reaching the target is enough: with a target of 7, day 7 unlocks, while day 3 stays
            // locked and the text says 4 DAYS LEFT.
            _isUnlocked = days >= target;
            _message = "LOGIN TO THE GAME " + Colored(target, kTargetColor) + " DAYS " +
                       Utils::ColorUtil::ColorString("STRAIGHT", kRed) + "\n" +
                       Colored(target - days, kGreen) + " DAYS LEFT";
            break;
        }
        case UnlockConditionType::WatchAds: {
            const auto& ads = static_cast<const Config::PlayerConfig::WatchAdsConditionConfig&>(config);
            const int target = LoadTargetValue(gameManager, playerIndex, GameConstants::kTargetWatchAdsTimes,
                                               ads.WatchAdsTimes);
            const int watched = model.LoadWatchAdsTimes();
            const int left = target - watched;
            _isUnlocked = watched >= target;
            _message = "WATCH ADS " + Colored(target, kTargetColor) + " TIMES";
            // The second line appears only once the count has moved. With a target of 5, nothing
            // watched gives left 5 and one line; 2 watched gives left 3 and adds "3 LEFT".
            if (left != target) _message += "\n" + Colored(left, kGreen) + " LEFT";
            break;
        }
        // An unhandled type leaves the defaults: locked, with an empty message.
        default:
            break;
    }
}

int UnlockConditionModel::LoadTargetValue(Managers::GameManager& gameManager, int playerIndex,
                                          std::string_view conditionKey, int defaultValue) {
    return gameManager.Model.LoadTargetValue(conditionKey, playerIndex, defaultValue);
}

}  // namespace Game::Level::Player
