/*
 * Keeps the tree of scene objects and turns changes to it into component hooks. An object in a
 * tree is owned by its parent's child list or, as a root, by its scene's root list, and
 * SiblingList picks between them. PropagateActivation carries Awake, OnEnable and OnDisable down a
 * subtree when the active flag, the parent or the membership of a tree changes. Cloning copies the
 * tree in one pass and redirects references in a second.
 */
#include "engine/Scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene/Scene.h"
#include "engine/Scene/World.h"

namespace Engine::Scene {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    HierarchyChanged();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    if (parent_) return parent_->children_;
    if (!scene_) throw std::logic_error("object " + name_ + " has no parent and no scene");
    return scene_->roots_;
}

// A detached object gets 0; -1 means that the owning list does not hold this object.
int GameObject::SiblingIndex() const {
    if (!parent_ && !scene_) return 0;
    const auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = SiblingList();
    const int current = SiblingIndex();
    // Out-of-range positions move to the nearest end: among three siblings, -5 becomes 0 and 9
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current == index || current < 0) return;
    HierarchyChanged();
    auto self = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    // The index is the final position, counted after the erase: moving A to 2 in [A, B, C] leaves
    // [B, C] and then gives [B, C, A].
    list.insert(list.begin() + index, std::move(self));
}

// Follows the path one segment at a time, skipping empty and "." segments. The first child with a
// matching name wins, active or not. An empty path gives this object; a missing child or a step
// above the root gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (head.empty() || head == ".") continue;
        if (head == "..") {
            node = node->parent_;
            continue;
        }
        const GameObject* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == head) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

// Changes only the pointers; running the hooks is left to the callers.
void GameObject::SetWorldRecursive(World* world, Scene* scene) {
    world_ = world;
    scene_ = scene;
    for (auto& child : children_) child->SetWorldRecursive(world, scene);
}

// Handles this object's components before its children. It returns at once if the object's own
// flag is off, so a caller that switches the object off must clear the flag after this call.
void GameObject::PropagateActivation(bool active) {
    if (!activeSelf_ || !world_) return;
    // Indexed, because a hook may attach a component and reallocate the vector. The awoken_ and
    // live_ flags keep a component that AttachComponent has already started from being started
    // twice.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (active) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            // Checked after Awake, which may have disabled the component or deactivated the
            // object.
            if (c.enabled_ && !c.live_ && ActiveInHierarchy()) {
                c.live_ = true;
                c.OnEnable();
                world_->ComponentWentLive(c);
            }
        } else if (c.live_) {
            c.live_ = false;
            world_->ComponentWentDead(c);
            c.OnDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActivation(active);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    HierarchyChanged();
    // Under an inactive parent only the flag changes; the hooks run when the ancestors become
    // active.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    if (active) {
        activeSelf_ = true;
        if (parentActive) PropagateActivation(true);
    } else {
        if (parentActive) PropagateActivation(false);
        activeSelf_ = false;
    }
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Meeting this object on the way up from the new parent means the move would close a loop,
    // with the object owning itself.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) throw std::logic_error("cannot parent " + name_ + " under its own descendant");
    }
    Scene* scene = parent ? parent->scene_ : scene_;
    if (!parent && !scene) throw std::logic_error("cannot make " + name_ + " a root: it is in no scene");
    // Read before the move, since afterwards these would be worked out from the new parent.
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();
    const bool wasActive = ActiveInHierarchy() && world_;

    HierarchyChanged();
    std::unique_ptr<GameObject> self;
    // An object with neither parent nor scene sits in no list it could be taken from; such an
    // object joins a tree through AddChild.
    if (parent_ || scene_) {
        auto& list = SiblingList();
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        // Holds the object alive between leaving the old list and joining the new one.
        self = std::move(*it);
        list.erase(it);
    } else {
        throw std::logic_error("cannot reparent the detached object " + name_);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    World* world = parent ? parent->world_ : world_;
    if (world != world_ || scene != scene_) SetWorldRecursive(world, scene);
    if (keepWorld) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent of scale 2 gives local scale 3. A parent scale of zero
        // keeps the world value, which avoids dividing by zero.
        auto ratio = [](float whole, float part) { return part == 0.0f ? whole : whole / part; };
        transform_.SetLocalScale(
            {ratio(scale.x, parentScale.x), ratio(scale.y, parentScale.y), ratio(scale.z, parentScale.z)});
    }
    const bool nowActive = ActiveInHierarchy() && world_;
    // A move between two active parents in a world runs no hooks, as the state is the same before
    // and after.
    if (wasActive != nowActive) {
        // Apply to this subtree only, as if its own flag had changed.
        if (nowActive) {
            PropagateActivation(true);
        } else {
            // Parent is inactive: run disable hooks on the live components below.
            const bool saved = activeSelf_;
            PropagateActivation(false);
            activeSelf_ = saved;
        }
    }
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    if (child->parent_ || child->scene_) throw std::logic_error("AddChild needs a detached object");
    HierarchyChanged();
    GameObject& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    // The whole subtree gets its world and scene before any hook runs, so Awake can already use
    // them.
    ref.SetWorldRecursive(world_, scene_);
    if (world_ && ref.ActiveInHierarchy()) ref.PropagateActivation(true);
    return ref;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == &child; });
    if (it == children_.end()) return nullptr;
    HierarchyChanged();
    // Done while the child is still in place: OnDisable can reach its parent and world, and
    // PropagateActivation does nothing once world_ is null.
    if (world_ && child.ActiveInHierarchy()) child.PropagateActivation(false);
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    owned->SetWorldRecursive(nullptr, nullptr);
    return owned;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    HierarchyChanged();
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    // Otherwise the component is only stored, and Awake waits until PropagateActivation reaches
    // it.
    if (world_ && ActiveInHierarchy()) {
        ref.awoken_ = true;
        ref.Awake();
        // Awake may call SetEnabled itself: a component it switched off must stay off, and one it
        // switched off and on again is already live.
        if (ref.enabled_ && !ref.live_) {
            ref.live_ = true;
            ref.OnEnable();
            world_->ComponentWentLive(ref);
        }
    }
    return ref;
}

// Links the copies directly instead of through AddChild and AttachComponent. The copy has no
// world, so no activation hooks run, and `map` records which copy stands for which original.
std::unique_ptr<GameObject> GameObject::CloneTree(CloneMap& map) const {
    auto copy = std::make_unique<GameObject>(name_);
    copy->transform_.CopyFrom(transform_);
    copy->activeSelf_ = activeSelf_;
    map[this] = copy.get();
    for (const auto& component : components_) {
        auto c = component->Clone();
        c->owner_ = copy.get();
        copy->components_.push_back(std::move(c));
    }
    for (const auto& child : children_) {
        auto c = child->CloneTree(map);
        c->parent_ = copy.get();
        copy->children_.push_back(std::move(c));
    }
    return copy;
}

std::unique_ptr<GameObject> GameObject::Clone() const {
    CloneMap map;
    auto copy = CloneTree(map);
    // A second pass, because a reference may name an object that is copied after the one holding
    // it; only now does the map cover the whole tree.
    for (const auto& [original, clone] : map) {
        for (const auto& component : clone->components_) component->RemapReferences(map);
    }
    return copy;
}

}  // namespace Engine::Scene
