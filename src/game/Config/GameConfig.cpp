/*
 * Loads the game's global settings from JSON and builds the lookup maps from the lists in the
 * record. FromJson is the way in: it reads the fields through from_json, turns a bad record into a
 * scene load error, then calls Init to fill the maps. Until Init has run the lists are filled but
 * the maps are empty, so a config read through from_json alone is not ready for lookups.
 */
#include "game/Config/GameConfig.h"

#include "engine/Scene/SceneLoadError.h"
#include "game/Config/ConfigError.h"
#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

GameConfig GameConfig::FromJson(const nlohmann::json& json, const std::string& fileLabel) {
    GameConfig config;
    try {
        from_json(json, config);
    } catch (const ConfigError& error) {
        // Carries over the field path and the problem but not the inner record name; the error
        // names "GameConfig" and the file instead. Exceptions of other types pass through
        // unchanged.
        throw Engine::Scene::SceneLoadError(fileLabel, "GameConfig", error.Field(), error.Problem());
    }
    config.Init();
    return config;
}

void GameConfig::Init() {
    // Cleared first so that keys from an earlier run do not linger if the lists have changed.
    HotelConfigMap.clear();
    // The map holds copies, so changing a list afterwards has no effect on lookups until Init runs
    // again.
    for (const auto& hotel : _hotels) HotelConfigMap[hotel.SceneIndex] = hotel;

    AttributesMap.clear();
    for (const auto& attribute : _attributeConfigs) AttributesMap[attribute.Type] = attribute;

    PlayersMap.clear();
    for (auto& player : _playerConfigs) {
        // Has to come before the copy on the next line; otherwise the map would hold a character
        // that was never initialised. This is also why the loop takes a non-const reference.
        player.Init();
        PlayersMap[static_cast<int>(player.Index)] = player;
    }
}

void from_json(const nlohmann::json& json, GameConfig& config) {
    RecordReader reader(json, "GameConfig");
    reader.Read("DefaultCash", config.DefaultCash, 0, kMaxAmount);
    reader.Read("DefaultHotel", config.DefaultHotel);
    reader.Read("CashPileRadius", config.CashPileRadius, kMinRadius, kMaxRadius);
    reader.Read("ReceptionItemRadius", config.ReceptionItemRadius, kMinRadius, kMaxRadius);
    reader.Read("BuyUpdateRadius", config.BuyUpdateRadius, kMinRadius, kMaxRadius);
    reader.Read("RoomItemRadius", config.RoomItemRadius, kMinRadius, kMaxRadius);
    reader.Read("ToiletItemRadius", config.ToiletItemRadius, kMinRadius, kMaxRadius);
    reader.Read("ToiletPaperFlyTime", config.ToiletPaperFlyTime, kMinSeconds, kMaxSeconds);
    // The lower limit is 1, so a file cannot set zero visits; the carrying limit below works the
    // same way.
    reader.Read("ToiletVisitsCountMax", config.ToiletVisitsCountMax, 1, kMaxCount);
    reader.Read("UtilityItemRadius", config.UtilityItemRadius, kMinRadius, kMaxRadius);
    reader.Read("PlayerInventoriesMax", config.PlayerInventoriesMax, 1, kMaxCarried);
    reader.Read("ElevatorItemRadius", config.ElevatorItemRadius, kMinRadius, kMaxRadius);
    reader.Read("EntityRadius", config.EntityRadius, kMinRadius, kMaxRadius);
    reader.Read("PlayerWalkSpeed", config.PlayerWalkSpeed, kMinSpeed, kMaxSpeed);
    // Turning shares the lower bound of the walking speeds but has its own, higher ceiling: 1000
    // against 100.
    reader.Read("PlayerRotationSpeed", config.PlayerRotationSpeed, kMinSpeed, kMaxTurnSpeed);
    reader.Read("CustomerWalkSpeed", config.CustomerWalkSpeed, kMinSpeed, kMaxSpeed);
    // Zero is allowed here, unlike for ToiletPaperFlyTime, which must be at least 0.01.
    reader.Read("SplashScreenDuration", config.SplashScreenDuration, 0.0f, kMaxSeconds);
    // The three lists are private and reachable here because this function is a friend; their JSON
    // keys include the leading underscore.
    reader.Read("_playerConfigs", config._playerConfigs);
    reader.Read("_attributeConfigs", config._attributeConfigs);
    reader.Read("_hotels", config._hotels);
    reader.Read("AdsProviderEditor", config.AdsProviderEditor);
    reader.Read("AdsProvider", config.AdsProvider);
    reader.Read("AllScenariosDurationHrs", config.AllScenariosDurationHrs, 0, kMaxCount);
    reader.Read("NoScenarioDurationMinutes", config.NoScenarioDurationMinutes, 0, kMaxCount);
    // The maps are derived by Init; a file that sets them would be silently overwritten.
    reader.Finish();
}

}  // namespace Game::Config
