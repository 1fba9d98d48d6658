/*
 * Fills a character from JSON, copies it deeply and works out its attribute values. from_json
 * fills Infos but leaves InfoMap alone, so Init must run afterwards, and again whenever Infos
 * changes, before AttributeValue can see the bonuses. The constructor's free condition stays in
 * place when the record names none.
 */
#include "game/Config/PlayerConfig/PlayerConfig.h"

#include "game/Config/PlayerConfig/FreeConditionConfig.h"
#include "game/Config/RecordReader.h"

namespace Game::Config::PlayerConfig {

PlayerConfig::PlayerConfig() : UnlockConditionConfig(std::make_unique<FreeConditionConfig>()) {}

// A moved-from source holds no condition, so null is passed on instead of cloned.
PlayerConfig::PlayerConfig(const PlayerConfig& other)
    : Index(other.Index),
      Sex(other.Sex),
      LabelKey(other.LabelKey),
      Icon(other.Icon),
      Body(other.Body),
      Infos(other.Infos),
      UnlockConditionConfig(other.UnlockConditionConfig ? other.UnlockConditionConfig->Clone() : nullptr),
      InfoMap(other.InfoMap) {}

PlayerConfig& PlayerConfig::operator=(const PlayerConfig& other) {
    // The temporary selects move assignment; if copying throws, this object is still unchanged.
    if (this != &other) *this = PlayerConfig(other);
    return *this;
}

void PlayerConfig::Init() {
    InfoMap.clear();
    for (const auto& info : Infos) InfoMap[info.Type] = info;
}

float PlayerConfig::AttributeValue(AttributeType type,
                                   const std::map<AttributeType, AttributeConfig>& attributes) const {
    // A nominal value of 5 with an AddValue of 2 gives 7.
    const float nominal = attributes.at(type).NominalValue;
    const auto it = InfoMap.find(type);
    return it == InfoMap.end() ? nominal : nominal + it->second.AddValue;
}

void from_json(const nlohmann::json& json, PlayerConfig& config) {
    RecordReader reader(json, "PlayerConfig");
    reader.Read("Index", config.Index);
    reader.Read("Sex", config.Sex);
    reader.Read("LabelKey", config.LabelKey);
    reader.Read("Icon", config.Icon);
    reader.Read("Body", config.Body);
    reader.Read("Infos", config.Infos);
    reader.Read("UnlockConditionConfig", config.UnlockConditionConfig);
    reader.Finish();
}

}  // namespace Game::Config::PlayerConfig
