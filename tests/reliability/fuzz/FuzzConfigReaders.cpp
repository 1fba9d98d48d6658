// The game record and every entity record reader. A record may be refused only with the readers'
// own errors, which name the record and the member.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Core/Log.h"
#include "engine/Scene/SceneLoadError.h"
#include "engine/Scene/SceneLoader.h"
#include "game/Config/AreaConfig.h"
#include "game/Config/CleanerConfig.h"
#include "game/Config/ConfigError.h"
#include "game/Config/ElevatorConfig.h"
#include "game/Config/GameConfig.h"
#include "game/Config/LoaderConfig.h"
#include "game/Config/ReceptionConfig.h"
#include "game/Config/RoomConfig.h"
#include "game/Config/ToiletConfig.h"
#include "game/Config/UtilityConfig.h"
#include "game/Validation/AssetValidator.h"

namespace {

template <class Record>
void Read(const nlohmann::json& json) {
    try {
        Record record;
        from_json(json, record);
    } catch (const Game::Config::ConfigError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Core::Log::SetQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json json;
    try {
        json = Engine::Scene::SceneLoader::ParseJsonText(text, "GameConfig.json");
    } catch (const Engine::Scene::SceneLoadError&) {
        return 0;
    }
    try {
        const auto config = Game::Config::GameConfig::FromJson(json, "GameConfig.json");
        Game::Validation::AssetValidator::CheckGameConfig(config, "GameConfig.json");
    } catch (const Engine::Scene::SceneLoadError&) {
    }
    // A scene's records section holds entity records by name; each reader gets every one.
    const nlohmann::json* records = json.is_object() && json.contains("records") ? &json["records"] : &json;
    if (!records->is_object()) return 0;
    for (const auto& [name, record] : records->items()) {
        Read<Game::Config::AreaConfig>(record);
        Read<Game::Config::RoomConfig>(record);
        Read<Game::Config::ToiletConfig>(record);
        Read<Game::Config::ReceptionConfig>(record);
        Read<Game::Config::CleanerConfig>(record);
        Read<Game::Config::LoaderConfig>(record);
        Read<Game::Config::UtilityConfig>(record);
        Read<Game::Config::ElevatorConfig>(record);
    }
    return 0;
}
