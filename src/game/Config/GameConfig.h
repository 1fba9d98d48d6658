#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "game/Config/AdsProviderType.h"
#include "game/Config/HotelConfig.h"
#include "game/Config/PlayerConfig/AttributeConfig.h"
#include "game/Config/PlayerConfig/AttributeType.h"
#include "game/Config/PlayerConfig/PlayerConfig.h"

namespace Game::Config {

// The global tuning of the game and its tables of hotels, attributes and characters. Read-only
// once loaded; the maps are the lookups everything else uses.
class GameConfig {
public:
    // The record "GameConfig", initialised. Throws Engine::Scene::SceneLoadError.
    static GameConfig Load(const Engine::Resources& resources) {
        return FromJson(resources.LoadRecord("GameConfig"),
                        (resources.AssetsDir() / "GameConfig.json").string());
    }
    // Reads and initialises a record; `fileLabel` names the file in errors. Throws
    // Engine::Scene::SceneLoadError(fileLabel, "GameConfig", field, problem).
    static GameConfig FromJson(const nlohmann::json& json, const std::string& fileLabel);

    // Builds HotelConfigMap, AttributesMap and PlayersMap from the lists; a later entry with the
    // same key replaces an earlier one. Running it again gives the same maps.
    void Init();

    int DefaultCash = 0;
    int DefaultHotel = 0;
    float CashPileRadius = 1.0f;
    float ReceptionItemRadius = 0.75f;
    float BuyUpdateRadius = 1.0f;
    float RoomItemRadius = 0.75f;
    float ToiletItemRadius = 0.5f;
    float ToiletPaperFlyTime = 0.3f;
    int ToiletVisitsCountMax = 0;
    float UtilityItemRadius = 0.5f;
    int PlayerInventoriesMax = 3;
    float ElevatorItemRadius = 1.0f;
    float EntityRadius = 3.0f;
    float PlayerWalkSpeed = 4.0f;
    float PlayerRotationSpeed = 10.0f;
    float CustomerWalkSpeed = 3.0f;
    std::map<int, HotelConfig> HotelConfigMap;
    std::map<PlayerConfig::AttributeType, PlayerConfig::AttributeConfig> AttributesMap;
    std::map<int, PlayerConfig::PlayerConfig> PlayersMap;
    float SplashScreenDuration = 1.0f;

private:
    std::vector<PlayerConfig::PlayerConfig> _playerConfigs;
    std::vector<PlayerConfig::AttributeConfig> _attributeConfigs;
    std::vector<HotelConfig> _hotels;

public:
    AdsProviderType AdsProviderEditor = AdsProviderType::Fake;  // not read by the game
    AdsProviderType AdsProvider = AdsProviderType::Fake;
    int AllScenariosDurationHrs = 0;
    int NoScenarioDurationMinutes = 0;

    friend void from_json(const nlohmann::json& json, GameConfig& config);
};

void from_json(const nlohmann::json& json, GameConfig& config);

}  // namespace Game::Config
