/*
 * Turns build indices from a JSON list into scenes of the World. LoadBuildList has to succeed
 * first, since ScenePath rejects every index while the list is empty. LoadSceneNow loads at once,
 * while the other requests are queued with the current frame_ and carried out by ProcessPending.
 * Both ways build the scene through the loader first and then pass it to Attach, so a file that
 * fails to load throws before the World changes.
 */
#include "engine/Scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Log.h"

namespace Engine::Scene {

namespace {
const char* const kBuildFile = "build.json";
}

SceneManager::SceneManager(World& world, const SceneLoader& loader) : world_(world), loader_(loader) {}

void SceneManager::LoadBuildList() {
    const nlohmann::json document = SceneLoader::ReadJsonFile(loader_.AssetsDir() / kBuildFile, kBuildFile);
    if (!document.is_object()) throw SceneLoadError(kBuildFile, "", "", "expected a JSON object at the top");
    // A key other than "scenes" is an error, so a misspelled key is reported by its own name.
    for (const auto& [key, value] : document.items()) {
        if (key != "scenes")
            throw SceneLoadError(kBuildFile, "", key, "unknown key; the build list takes scenes");
    }
    auto it = document.find("scenes");
    if (it == document.end()) throw SceneLoadError(kBuildFile, "", "scenes", "missing");
    if (!it->is_array() || it->empty()) {
        throw SceneLoadError(kBuildFile, "", "scenes",
                             "expected a list of scene files, the entry scene first");
    }
    // Filled aside and moved in at the end: a throw on a bad entry leaves the previous build list
    // as it was.
    std::vector<std::filesystem::path> list;
    for (const auto& entry : *it) {
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            throw SceneLoadError(kBuildFile, "", "scenes", "every entry is a scene file path (text)");
        }
        list.emplace_back(entry.get<std::string>());
    }
    buildList_ = std::move(list);
}

const std::filesystem::path& SceneManager::ScenePath(int buildIndex) const {
    // The negative check must come before the cast to size_t below. With three scenes, 0 to 2
    // pass, while -1 and 3 throw.
    if (buildIndex < 0 || buildIndex >= SceneCountInBuild()) {
        throw SceneLoadError(kBuildFile, "", "scenes",
                             "no scene with build index " + std::to_string(buildIndex) + " (the build has " +
                                 std::to_string(buildList_.size()) + " scenes)");
    }
    return buildList_[static_cast<std::size_t>(buildIndex)];
}

Scene& SceneManager::Attach(int buildIndex, SceneLoader::LoadedScene loaded, bool makeActive) {
    // CreateScene itself activates the new scene when none is active, so makeActive matters only
    // if another scene holds that place.
    Scene& scene = world_.CreateScene(std::move(loaded.name), buildIndex);
    // Active before its hooks run, as a fresh start of that scene would be.
    if (makeActive) world_.SetActiveScene(&scene);
    for (auto& root : loaded.roots) scene.AddRoot(std::move(root));
    // Raised after the last root is added, so handlers see the complete scene.
    SCENE_LOADED.Invoke(scene);
    return scene;
}

Scene& SceneManager::LoadSceneNow(int buildIndex) {
    auto loaded = loader_.LoadSceneFile(ScenePath(buildIndex));
    return Attach(buildIndex, std::move(loaded));
}

void SceneManager::LoadSceneAdditive(int buildIndex) {
    ScenePath(buildIndex);  // a bad index is the caller's error, reported now
    requests_.push_back({Request::Kind::Load, buildIndex, frame_});
}

void SceneManager::UnloadSceneAsync(int buildIndex) {
    ScenePath(buildIndex);
    requests_.push_back({Request::Kind::Unload, buildIndex, frame_});
}

void SceneManager::ReloadActiveScene() {
    Scene* active = world_.ActiveScene();
    if (!active) throw std::logic_error("ReloadActiveScene: no scene is loaded");
    // The index is taken now: if another scene becomes active before ProcessPending, this one is
    // still the one reloaded.
    requests_.push_back({Request::Kind::Reload, active->BuildIndex(), frame_});
}

bool SceneManager::IsLoaded(int buildIndex) const {
    return world_.FindScene(buildIndex) != nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    return world_.FindScene(buildIndex);
}

void SceneManager::ProcessPending() {
    ++frame_;
    // Requests made while these run (by hooks or SCENE_LOADED handlers) carry this frame and wait.
    while (true) {
        // Searched from the start each round, because hooks and handlers may append to requests_
        // and invalidate iterators. A request made at frame_ 5 runs when the counter reaches 6;
        // one made during that run is stamped 6 and waits for 7.
        auto it = std::find_if(requests_.begin(), requests_.end(),
                               [this](const Request& r) { return r.frame < frame_; });
        if (it == requests_.end()) break;
        // Copied and erased before it runs, so a request that throws is not retried. Those behind
        // it stay queued for the next call.
        const Request request = *it;
        requests_.erase(it);
        switch (request.kind) {
            case Request::Kind::Load: {
                // Built detached first: a broken file leaves nothing behind.
                auto loaded = loader_.LoadSceneFile(ScenePath(request.buildIndex));
                Attach(request.buildIndex, std::move(loaded));
                break;
            }
            case Request::Kind::Unload: {
                // Takes the first match: if an index was loaded twice, one request removes only
                // the older scene.
                Scene* scene = world_.FindScene(request.buildIndex);
                if (!scene) {
                    Core::Log::Warning("UnloadSceneAsync: scene " + std::to_string(request.buildIndex) +
                                       " is not loaded");
                    break;
                }
                world_.RemoveScene(*scene);
                break;
            }
            case Request::Kind::Reload: {
                auto loaded = loader_.LoadSceneFile(ScenePath(request.buildIndex));
                // Prefers the active scene, as the same index may be loaded more than once. If no
                // scene has the index any more, this becomes a plain load.
                Scene* old = world_.ActiveScene();
                if (!old || old->BuildIndex() != request.buildIndex)
                    old = world_.FindScene(request.buildIndex);
                if (old) world_.RemoveScene(*old);
                // RemoveScene hands the active role to the first remaining scene, so the new one
                // has to claim it explicitly.
                Attach(request.buildIndex, std::move(loaded), true);
                break;
            }
        }
    }
}

}  // namespace Engine::Scene
