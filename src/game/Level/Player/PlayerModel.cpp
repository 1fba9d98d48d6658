/*
 * Builds a playable character from its own configuration and the game's shared attribute table,
 * then answers speed and capacity queries from the resulting map. Each attribute of the table gets
 * an entry even if the character has no record for it, so a lookup throws when the table itself
 * lacks the attribute.
 */
#include "game/Level/Player/PlayerModel.h"

#include <stdexcept>
#include <string>

namespace Game::Level::Player {

using Config::PlayerConfig::AttributeType;

PlayerModel::PlayerModel(const Config::PlayerConfig::PlayerConfig& config,
                         const Config::GameConfig& gameConfig, Managers::GameManager& gameManager)
    : Index(config.Index),
      BodyMesh(config.Body),
      Sex(config.Sex),
      Label(config.LabelKey),
      Icon(config.Icon),
      UnlockModel(static_cast<int>(config.Index), *config.UnlockConditionConfig, gameConfig, gameManager) {
    for (const auto& [type, attribute] : gameConfig.AttributesMap) {
        auto info = config.InfoMap.find(type);
        // No record means no bonus: a nominal 3 stays 3, while a bonus of 1.5 makes it 4.5.
        const float bonus = info != config.InfoMap.end() ? info->second.AddValue : 0.0f;
        Attributes[type] = std::make_unique<AttributeModel>(attribute, bonus);
    }
}

float PlayerModel::AttributeValue(AttributeType type) const {
    auto it = Attributes.find(type);
    // A character without one of the three attributes cannot be played; say which one is missing.
    if (it == Attributes.end())
        throw std::out_of_range("the configuration has no attribute " + std::string(ToString(type)));
    return it->second->Value();
}

float PlayerModel::WalkSpeed() const {
    return AttributeValue(AttributeType::WalkSpeed);
}

float PlayerModel::RotateSpeed() const {
    return AttributeValue(AttributeType::RotateSpeed);
}

int PlayerModel::Capacity() const {
    // The cast comes after the addition, so fractions count together: 2.5 with a bonus of 0.5
    // carries 3, not 2.
    return static_cast<int>(AttributeValue(AttributeType::Capacity));
}

}  // namespace Game::Level::Player
