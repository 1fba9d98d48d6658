#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneLoader.h"

namespace Engine {

// Records and templates loaded by name from the assets folder.
class Resources {
public:
    explicit Resources(const Scene::SceneLoader& loader);

    // The record "GameConfig" is assets/GameConfig.json. Throws Scene::SceneLoadError naming the file.
    nlohmann::json LoadRecord(std::string_view name) const;
    // A screen template by path, such as "Prefabs/PlayerSlot"; detached, owned by the caller.
    std::unique_ptr<Scene::GameObject> LoadTemplate(std::string_view path) const;
    const std::filesystem::path& AssetsDir() const { return loader_.AssetsDir(); }

private:
    const Scene::SceneLoader& loader_;
};

}  // namespace Engine
