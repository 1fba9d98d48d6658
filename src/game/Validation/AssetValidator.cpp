/*
 * Collects the problems of the game record, the build list and each listed scene into one list of
 * text lines. Validate goes through them in that order and catches load errors at each stage, so
 * one bad file does not hide problems in the others. Only an unreadable build list ends the run
 * early.
 */
#include "game/Validation/AssetValidator.h"

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Validation/HotelValidator.h"
#include "game/Validation/NavigationCheck.h"

namespace Game::Validation {

namespace {

// The error is built for its text and not thrown, so these lines have the same form as those
// caught from the loaders.
std::string Problem(const std::string& file, const std::string& field, const std::string& problem) {
    return Engine::Scene::SceneLoadError(file, "GameConfig", field, problem).what();
}

}  // namespace

std::vector<std::string> AssetValidator::CheckGameConfig(const Config::GameConfig& config,
                                                         const std::string& fileLabel) {
    using Config::PlayerConfig::PlayerIndex;
    std::vector<std::string> problems;
    // The map's key is tested here, not the Index inside the record.
    if (!config.PlayersMap.contains(0)) {
        problems.push_back(Problem(fileLabel, "_playerConfigs",
                                   "no character with Index " + std::string(ToString(PlayerIndex::Player0)) +
                                       ", the one chosen when the saved choice is unknown"));
    }
    for (const auto& [key, player] : config.PlayersMap) {
        for (const auto& info : player.Infos) {
            // Each bonus is looked up on its own, so two characters with a bonus of the same
            // missing attribute give two lines.
            if (config.AttributesMap.contains(info.Type)) continue;
            problems.push_back(Problem(fileLabel, "_playerConfigs",
                                       "character " + std::string(ToString(player.Index)) + " has a " +
                                           std::string(ToString(info.Type)) +
                                           " bonus but _attributeConfigs has no " +
                                           std::string(ToString(info.Type)) + " attribute"));
        }
    }
    return problems;
}

std::vector<std::string> AssetValidator::Validate(bool navigation) {
    std::vector<std::string> problems;
    try {
        const auto config = Config::GameConfig::Load(runtime_.GetResources());
        const auto label = (runtime_.GetResources().AssetsDir() / "GameConfig.json").string();
        for (auto& problem : CheckGameConfig(config, label)) problems.push_back(std::move(problem));
    } catch (const Engine::Scene::SceneLoadError& e) {
        problems.emplace_back(e.what());
    }
    auto& scenes = runtime_.GetScenes();
    try {
        scenes.LoadBuildList();
    } catch (const Engine::Scene::SceneLoadError& e) {
        problems.emplace_back(e.what());
        // Without the list there are no scenes to walk, so what was found so far is returned.
        return problems;
    }
    if (scenes.SceneCountInBuild() < 2) {
        problems.emplace_back("build.json: field 'scenes': needs the entry scene and at least one hotel");
    }
    for (int index = 0; index < scenes.SceneCountInBuild(); ++index) {
        // The try sits inside the loop so that a scene that fails to load adds its line and the
        // next one is still checked.
        try {
            const auto& path = scenes.ScenePath(index);
            auto scene = runtime_.GetLoader().LoadSceneFile(path);
            // The entry scene comes first in the list. It is loaded to bring out its load errors,
            // but the hotel rules do not apply to it.
            if (index == 0) continue;
            // This check must run before the navigation check, which is given the roots by move
            // and leaves none to read afterwards.
            auto hotelProblems = HotelValidator::Check(scene.roots, path.generic_string());
            // Spots are checked on a hotel whose own rules hold.
            if (hotelProblems.empty() && navigation)
                hotelProblems = NavigationCheck::Check(std::move(scene.roots), path.generic_string());
            for (auto& problem : hotelProblems) problems.push_back(std::move(problem));
        } catch (const Engine::Scene::SceneLoadError& e) {
            problems.emplace_back(e.what());
        }
    }
    return problems;
}

}  // namespace Game::Validation
