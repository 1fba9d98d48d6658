#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace Engine::Scene {

class Scene;
class World;

// A named node of the scene graph with a transform, ordered children and components.
// Parents own their children; a scene owns its root objects.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* Child(std::size_t index) const { return children_[index].get(); }
    std::size_t ChildCount() const { return children_.size(); }
    // Position among the parent's children (or among the scene's roots).
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    // Path from the scene root, names separated by '/'.
    std::string Path() const;

    // Moves this object under a new parent (nullptr: a root of its scene), keeping its local
    // placement or its world placement.
    void SetParent(GameObject* parent, bool keepWorld = false);
    // Appends a detached object as the last child.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    // Takes a child out of the tree; lifecycle hooks of a world do not run for detached objects.
    std::unique_ptr<GameObject> DetachChild(GameObject& child);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    World* GetWorld() const { return world_; }
    Scene* GetScene() const { return scene_; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    Component& AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeSelf_) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // A deep copy of this object, its children and components, detached. References between
    // objects of the copied subtree point into the copy.
    std::unique_ptr<GameObject> Clone() const;

    bool IsDestroyPending() const { return destroyPending_; }
    // Its tree is being torn down: children cannot be taken off it until the teardown frees them.
    bool IsDestroying() const { return destroying_; }

    // Changes whenever any object anywhere is added, moved, removed, switched on or off or given a
    // component: what is found by walking a tree stays valid while the count stays the same.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }

private:
    friend class World;
    friend class Scene;

    std::unique_ptr<GameObject> CloneTree(CloneMap& map) const;
    void SetWorldRecursive(World* world, Scene* scene);
    // Runs the activation hooks after the object's active-in-hierarchy state changed.
    void PropagateActivation(bool active);
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    static void HierarchyChanged() { ++hierarchyVersion_; }

    static inline std::uint64_t hierarchyVersion_ = 0;

    std::string name_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    World* world_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool destroying_ = false;  // its teardown hooks are running
};

}  // namespace Engine::Scene
