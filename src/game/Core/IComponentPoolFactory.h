#pragma once

#include <type_traits>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace Game::Core {

// A pool of reusable scene objects. Get hands out an object (made active, under Content) by one
// of its components; Release gives it back. T may also be GameObject or Transform.
class IComponentPoolFactory {
public:
    virtual ~IComponentPoolFactory() = default;

    virtual Engine::Scene::GameObject* Content() const = 0;
    virtual int CountInstances() const = 0;

    // The new object goes after the others in use.
    template <class T>
    T* Get() {
        return Get<T>(CountInstances());
    }

    // None when the pool cannot make an object or the object has no T.
    template <class T>
    T* Get(int sublingIndex) {
        Engine::Scene::GameObject* object =
            TakeObject(sublingIndex, [](Engine::Scene::GameObject& o) { return Find<T>(o) != nullptr; });
        return object ? Find<T>(*object) : nullptr;
    }

    // Gives the component's object back; an object that is not in use is left alone.
    template <class T>
    void Release(T* component) {
        if (Engine::Scene::GameObject* object = ObjectOf(component)) ReleaseObject(*object);
    }

    virtual void ReleaseAllInstances() = 0;
    virtual void Dispose() = 0;

protected:
    using Accepts = bool (*)(Engine::Scene::GameObject&);

    // Takes the oldest idle object (cloning one when none waits) if `accepts` takes it.
    virtual Engine::Scene::GameObject* TakeObject(int sublingIndex, Accepts accepts) = 0;
    virtual void ReleaseObject(Engine::Scene::GameObject& object) = 0;

private:
    template <class T>
    static T* Find(Engine::Scene::GameObject& object) {
        if constexpr (std::is_same_v<T, Engine::Scene::GameObject>) {
            return &object;
        } else if constexpr (std::is_same_v<T, Engine::Scene::Transform>) {
            return &object.GetTransform();
        } else {
            return object.GetComponent<T>();
        }
    }

    template <class T>
    static Engine::Scene::GameObject* ObjectOf(T* component) {
        if (!component) return nullptr;
        if constexpr (std::is_same_v<T, Engine::Scene::GameObject>) {
            return component;
        } else if constexpr (std::is_same_v<T, Engine::Scene::Transform> ||
                             std::is_base_of_v<Engine::Scene::Component, T>) {
            return &component->Owner();
        } else {
            // An interface implemented by a component.
            auto* asComponent = dynamic_cast<Engine::Scene::Component*>(component);
            return asComponent ? &asComponent->Owner() : nullptr;
        }
    }
};

}  // namespace Game::Core
