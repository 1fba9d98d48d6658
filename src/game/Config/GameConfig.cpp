/*
 * Turns the global configuration record into a GameConfig with ready lookup maps. FromJson drives
 * the two steps: from_json fills the plain values and the lists, then Init derives the maps from
 * those lists.
 */
#include "game/Config/GameConfig.h"

#include "engine/Scene/SceneLoadError.h"
#include "game/Config/ConfigError.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

// ConfigError knows the field but not the file, so it is rethrown with the file label added. Init
// runs outside the try block, so its exceptions pass through unchanged.
GameConfig GameConfig::FromJson(const nlohmann::json& json, const std::string& fileLabel) {
    GameConfig config;
    try {
        from_json(json, config);
    } catch (const ConfigError& error) {
        throw Engine::Scene::SceneLoadError(fileLabel, "GameConfig", error.Field(), error.Problem());
    }
    config.Init();
    return config;
}

// The maps hold copies: a later change to a list entry does not show in them until Init runs
// again.
void GameConfig::Init() {
    HotelConfigMap.clear();
    for (const auto& hotel : _hotels) HotelConfigMap[hotel.SceneIndex] = hotel;

    AttributesMap.clear();
    for (const auto& attribute : _attributeConfigs) AttributesMap[attribute.Type] = attribute;

    PlayersMap.clear();
    for (auto& player : _playerConfigs) {
        // Has to come before the copy below, otherwise the map would hold a player that was not
        // initialised.
        player.Init();
        PlayersMap[static_cast<int>(player.Index)] = player;
    }
}

// A direct call leaves the maps as they were; only Init builds them. Being a friend lets it fill
// the private lists.
void from_json(const nlohmann::json& json, GameConfig& config) {
    RecordReader reader(json, "GameConfig");
    reader.Read("DefaultCash", config.DefaultCash);
    reader.Read("DefaultHotel", config.DefaultHotel);
    reader.Read("CashPileRadius", config.CashPileRadius);
    reader.Read("ReceptionItemRadius", config.ReceptionItemRadius);
    reader.Read("BuyUpdateRadius", config.BuyUpdateRadius);
    reader.Read("RoomItemRadius", config.RoomItemRadius);
    reader.Read("ToiletItemRadius", config.ToiletItemRadius);
    reader.Read("ToiletPaperFlyTime", config.ToiletPaperFlyTime);
    reader.Read("ToiletVisitsCountMax", config.ToiletVisitsCountMax);
    reader.Read("UtilityItemRadius", config.UtilityItemRadius);
    reader.Read("PlayerInventoriesMax", config.PlayerInventoriesMax);
    reader.Read("ElevatorItemRadius", config.ElevatorItemRadius);
    reader.Read("EntityRadius", config.EntityRadius);
    reader.Read("PlayerWalkSpeed", config.PlayerWalkSpeed);
    reader.Read("PlayerRotationSpeed", config.PlayerRotationSpeed);
    reader.Read("CustomerWalkSpeed", config.CustomerWalkSpeed);
    reader.Read("SplashScreenDuration", config.SplashScreenDuration);
    reader.Read("_playerConfigs", config._playerConfigs);
    reader.Read("_attributeConfigs", config._attributeConfigs);
    reader.Read("_hotels", config._hotels);
    reader.Read("AdsProviderEditor", config.AdsProviderEditor);
    reader.Read("AdsProvider", config.AdsProvider);
    reader.Read("AllScenariosDurationHrs", config.AllScenariosDurationHrs);
    reader.Read("NoScenarioDurationMinutes", config.NoScenarioDurationMinutes);
    // The maps are derived by Init; a file that sets them would be silently overwritten.
    reader.Finish();
}

}  // namespace Game::Config
