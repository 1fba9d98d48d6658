#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine::Scene {

class GameObject;
class Transform;
class World;

// Maps objects of a template to their clones, so that references inside a cloned subtree point
// into the clone.
using CloneMap = std::unordered_map<const GameObject*, GameObject*>;

// A behaviour attached to a scene object. Hooks follow the object's life: Awake once when the
// object is first active in a world, OnEnable/OnDisable as the component becomes active and
// enabled or stops being so, Start once before its first frame, OnDestroy when it goes away.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    World* GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The registered type name; empty for components that are made only in code.
    const std::string& TypeName() const { return typeName_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}

    // A copy for a cloned object: by default built from the component's registered fields.
    virtual std::unique_ptr<Component> Clone() const;
    // Points references at the clones of the objects they named.
    virtual void RemapReferences(const CloneMap& map);

    enum UpdateFlags : unsigned { kNone = 0, kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    unsigned UpdateMask() const { return updateMask_; }

protected:
    // Opt in to the per-frame hooks; call from the constructor.
    void WantUpdates(unsigned mask) { updateMask_ = mask; }

private:
    friend class GameObject;
    friend class World;
    friend class ComponentRegistry;

    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    unsigned updateMask_ = kNone;
};

}  // namespace Engine::Scene
