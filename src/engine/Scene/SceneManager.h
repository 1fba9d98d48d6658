#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Scene/SceneLoader.h"
#include "engine/Scene/World.h"

namespace Engine::Scene {

// The build list of scenes (assets/build.json; index 0 is the entry scene) and loading by index.
// Additive loads requested in one frame complete in ProcessPending of a later frame and raise
// SCENE_LOADED with the new scene; unloads also complete there.
class SceneManager {
public:
    SceneManager(World& world, const SceneLoader& loader);

    // Reads assets/build.json: {"scenes": ["scenes/Entry.json", "scenes/Hotel1.json", ...]}.
    void LoadBuildList();
    int SceneCountInBuild() const { return static_cast<int>(buildList_.size()); }
    const std::filesystem::path& ScenePath(int buildIndex) const;

    // Loads at once, next to the scenes already loaded (the entry scene, tests). Throws SceneLoadError.
    Scene& LoadSceneNow(int buildIndex);
    // The requests below throw SceneLoadError at once for an index outside the build list.
    void LoadSceneAdditive(int buildIndex);
    // Removes the scene with its objects' hooks; a scene that is not loaded by then is skipped with a
    // warning.
    void UnloadSceneAsync(int buildIndex);
    // Unloads the active scene and loads its index again, which becomes the active scene. The file
    // is read before the old scene goes, so a broken file keeps the old one.
    void ReloadActiveScene();
    bool IsLoaded(int buildIndex) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    bool HasPending() const { return !requests_.empty(); }

    // Once per frame, before the components' frame hooks: completes the requests made before
    // this frame. A load error throws SceneLoadError and loads nothing of that scene.
    void ProcessPending();

    Core::Signal<Scene&> SCENE_LOADED;

private:
    struct Request {
        enum class Kind { Load, Unload, Reload } kind;
        int buildIndex;
        std::uint64_t frame;
    };
    Scene& Attach(int buildIndex, SceneLoader::LoadedScene loaded, bool makeActive = false);

    World& world_;
    const SceneLoader& loader_;
    std::vector<std::filesystem::path> buildList_;
    std::vector<Request> requests_;
    std::uint64_t frame_ = 0;
};

}  // namespace Engine::Scene
