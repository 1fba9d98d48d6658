#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneLoadError.h"

namespace Engine::Scene {

// Builds detached object trees from scene and prefab files (see docs/scene-format.md). Everything
// is built and every reference resolved before anything is handed out, so a broken file never
// leaves half a scene behind: it throws SceneLoadError instead.
class SceneLoader {
public:
    SceneLoader(const ComponentRegistry& registry, std::filesystem::path assetsDir);

    struct LoadedScene {
        std::string name;
        std::vector<std::unique_ptr<GameObject>> roots;
    };

    // `file` is relative to the assets folder (or absolute).
    LoadedScene LoadSceneFile(const std::filesystem::path& file) const;
    // A prefab by path without extension, such as "Prefabs/PlayerSlot".
    std::unique_ptr<GameObject> LoadPrefab(const std::string& path) const;
    // Parses an already read document; `fileLabel` names it in errors.
    LoadedScene ParseScene(const nlohmann::json& document, const std::string& fileLabel) const;

    const std::filesystem::path& AssetsDir() const { return assetsDir_; }

    // Reads a JSON file; a missing file or invalid JSON (with line and column) throws SceneLoadError
    // naming `fileLabel`.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& fullPath, const std::string& fileLabel);
    // The same for a text already read.
    static nlohmann::json ParseJsonText(std::string_view text, const std::string& fileLabel);

private:
    const ComponentRegistry& registry_;
    std::filesystem::path assetsDir_;
};

}  // namespace Engine::Scene
