#pragma once

#include <filesystem>
#include <functional>
#include <map>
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
    // Members laid over a record each time it is loaded (a JSON merge patch), such as the command
    // line's choice of a setting that the record also holds.
    void SetRecordPatch(std::string_view name, nlohmann::json patch);
    // A screen template by path, such as "Prefabs/PlayerSlot"; detached, owned by the caller.
    std::unique_ptr<Scene::GameObject> LoadTemplate(std::string_view path) const;
    const std::filesystem::path& AssetsDir() const { return loader_.AssetsDir(); }

private:
    const Scene::SceneLoader& loader_;
    std::map<std::string, nlohmann::json, std::less<>> patches_;
};

}  // namespace Engine
