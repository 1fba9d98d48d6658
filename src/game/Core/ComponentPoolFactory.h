#pragma once

#include <deque>
#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
#include "game/Core/IComponentPoolFactory.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::Core {

// A scene component that clones a template into reusable objects. An object is either idle (in
// the pool, inactive, under the pool storage when there is one) or in use (active, under the
// content). Idle objects are handed out oldest first; the pool grows by one clone when it is asked
// while empty and shrinks only in Dispose.
//
// Pooled objects belong to the scene but are tracked here: give them back with Release rather
// than destroying them.
class ComponentPoolFactory : public Observer::BehaviourComponent, public IComponentPoolFactory {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // Sets the scene values from code. Given before the object enters a world, the warm-up runs
    // when it wakes; given later, it runs now.
    void Configure(Engine::Scene::GameObject* templateObject, int count, Engine::Scene::GameObject* content,
                   Engine::Scene::GameObject* poolStorage = nullptr);

    Engine::Scene::GameObject* Content() const override { return _content.Get(); }
    int CountInstances() const override { return static_cast<int>(_instances.size()); }
    int CountIdle() const { return static_cast<int>(_pool.size()); }
    Engine::Scene::GameObject* PoolStorage() const { return _poolStorage.Get(); }
    Engine::Scene::GameObject* Template() const { return _template.Get(); }

    void ReleaseAllInstances() override;
    void Dispose() override;

    // References of a scene are resolved before its objects wake, so the warm-up runs here.
    void Awake() override;

protected:
    Engine::Scene::GameObject* TakeObject(int sublingIndex, Accepts accepts) override;
    void ReleaseObject(Engine::Scene::GameObject& object) override;
    void OnReleaseResources() override;

private:
    void WarmUp();
    Engine::Scene::GameObject* CloneTemplate();
    void Park(Engine::Scene::GameObject& object);
    void DestroyObject(Engine::Scene::GameObject& object);

    Engine::Scene::Ref<Engine::Scene::GameObject> _template;
    int _count = 0;
    Engine::Scene::Ref<Engine::Scene::GameObject> _content;
    Engine::Scene::Ref<Engine::Scene::GameObject> _poolStorage;

    std::vector<Engine::Scene::GameObject*> _instances;  // in use, in the order they were handed out
    std::deque<Engine::Scene::GameObject*> _pool;        // idle, oldest first
    bool _awake = false;
    bool _warmedUp = false;
};

}  // namespace Game::Core
