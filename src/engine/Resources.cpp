/*
 * Reads JSON records by name and lays the patch stored for that name over each freshly read
 * result, while templates go straight to the scene loader. A patch set later affects only later
 * loads.
 */
#include "engine/Resources.h"

#include "engine/Scene/SceneLoadError.h"

namespace Engine {

Resources::Resources(const Scene::SceneLoader& loader) : loader_(loader) {}

nlohmann::json Resources::LoadRecord(std::string_view name) const {
    const std::string label = std::string(name) + ".json";
    // The empty test comes first because front() needs a character.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) {
        throw Scene::SceneLoadError(label, "", "", "a record name is a path inside the assets folder");
    }
    nlohmann::json record = Scene::SceneLoader::ReadJsonFile(AssetsDir() / label, label);
    const auto patch = patches_.find(name);
    // A null in the patch removes a member: {"a":1,"b":2} with {"b":null} gives {"a":1}.
    if (patch != patches_.end()) record.merge_patch(patch->second);
    return record;
}

void Resources::SetRecordPatch(std::string_view name, nlohmann::json patch) {
    // A second patch for a name replaces the first; they are not merged.
    patches_[std::string(name)] = std::move(patch);
}

std::unique_ptr<Scene::GameObject> Resources::LoadTemplate(std::string_view path) const {
    return loader_.LoadPrefab(std::string(path));
}

}  // namespace Engine
