#include "game/Validation/AssetValidator.h"

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"

namespace Game::Validation {

std::vector<std::string> AssetValidator::Validate() {
    std::vector<std::string> problems;
    try {
        Config::GameConfig::Load(runtime_.GetResources());
    } catch (const Engine::Scene::SceneLoadError& e) {
        problems.emplace_back(e.what());
    }
    auto& scenes = runtime_.GetScenes();
    try {
        scenes.LoadBuildList();
    } catch (const Engine::Scene::SceneLoadError& e) {
        problems.emplace_back(e.what());
        return problems;
    }
    if (scenes.SceneCountInBuild() < 2) {
        problems.emplace_back("build.json: field 'scenes': needs the entry scene and at least one hotel");
    }
    for (int index = 0; index < scenes.SceneCountInBuild(); ++index) {
        try {
            runtime_.GetLoader().LoadSceneFile(scenes.ScenePath(index));
        } catch (const Engine::Scene::SceneLoadError& e) {
            problems.emplace_back(e.what());
        }
    }
    return problems;
}

}  // namespace Game::Validation
