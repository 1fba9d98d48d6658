#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/Scene.h"

namespace Engine {
class Runtime;
}

namespace Engine::Scene {

// Every loaded scene and the lifecycle of their components: pending starts, the per-frame hooks
// and destruction at the end of a frame.
class World {
public:
    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Scene& CreateScene(std::string name, int buildIndex);
    // Destroys the scene's objects (running their hooks) and forgets it.
    void RemoveScene(Scene& scene);
    Scene* FindScene(int buildIndex) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }

    // Clones a template under a parent (or as a root of the given scene) and runs its hooks.
    GameObject& Instantiate(const GameObject& original, GameObject* parent);
    GameObject& Instantiate(const GameObject& original, Scene& scene);
    // Destroys at the end of the frame.
    void Destroy(GameObject& object);
    // Destroys at once; hooks run now.
    void DestroyImmediate(GameObject& object);

    void RunPendingStarts();
    void Update();
    void LateUpdate();
    void FixedUpdate();
    void FlushDestroyed();

    std::size_t LiveUpdateCount() const { return update_.live; }

    // The runtime that drives this world; none in bare tests.
    Runtime* GetRuntime() const { return runtime_; }
    void SetRuntime(Runtime* runtime) { runtime_ = runtime; }

private:
    friend class GameObject;
    friend class Component;

    struct UpdateList {
        std::vector<Component*> items;
        std::size_t live = 0;
        bool running = false;
        void Add(Component* c);
        void Remove(Component* c);
        template <class F>
        void Run(F&& f);
    };

    void ComponentWentLive(Component& component);
    void ComponentWentDead(Component& component);
    void ComponentDestroyed(Component& component);
    void DestroyTree(GameObject& object);
    void MarkDestroying(GameObject& object);
    void ForgetQueued(GameObject& object);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::vector<Component*> pendingStarts_;
    UpdateList update_, late_, fixed_;
    std::vector<GameObject*> destroyQueue_;
    Runtime* runtime_ = nullptr;
};

}  // namespace Engine::Scene
