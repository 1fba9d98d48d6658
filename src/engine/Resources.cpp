/*
 * Builds record paths inside the assets folder and leaves reading and prefab loading to the scene
 * loader, which is held by reference and must outlive this object.
 */
#include "engine/Resources.h"

#include "engine/Scene/SceneLoadError.h"

namespace Engine {

Resources::Resources(const Scene::SceneLoader& loader) : loader_(loader) {}

nlohmann::json Resources::LoadRecord(std::string_view name) const {
    const std::string label = std::string(name) + ".json";
    // The search matches two dots anywhere, so "a..b" is refused as well as "../a".
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) {
        throw Scene::SceneLoadError(label, "", "", "a record name is a path inside the assets folder");
    }
    return Scene::SceneLoader::ReadJsonFile(AssetsDir() / label, label);
}

std::unique_ptr<Scene::GameObject> Resources::LoadTemplate(std::string_view path) const {
    return loader_.LoadPrefab(std::string(path));
}

}  // namespace Engine
