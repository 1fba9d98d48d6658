#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine::Scene {

void World::UpdateList::Add(Component* c) {
    items.push_back(c);
    ++live;
}

void World::UpdateList::Remove(Component* c) {
    auto it = std::find(items.begin(), items.end(), c);
    if (it == items.end()) return;
    --live;
    if (running) {
        *it = nullptr;  // compacted after the run
    } else {
        items.erase(it);
    }
}

template <class F>
void World::UpdateList::Run(F&& f) {
    running = true;
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n && i < items.size(); ++i) {
        if (items[i]) f(*items[i]);
    }
    running = false;
    if (live != items.size()) std::erase(items, nullptr);
}

World::~World() {
    // Oldest first: the entry scene's teardown still reaches the scenes it loaded.
    while (!scenes_.empty()) RemoveScene(*scenes_.front());
}

Scene& World::CreateScene(std::string name, int buildIndex) {
    GameObject::HierarchyChanged();
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    if (!active_) active_ = scenes_.back().get();
    return *scenes_.back();
}

void World::RemoveScene(Scene& scene) {
    while (!scene.roots_.empty()) DestroyImmediate(*scene.roots_.back());
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    if (active_ == &scene) active_ = nullptr;
    GameObject::HierarchyChanged();
    scenes_.erase(it);
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

Scene* World::FindScene(int buildIndex) const {
    for (const auto& s : scenes_) {
        if (s->BuildIndex() == buildIndex) return s.get();
    }
    return nullptr;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    auto copy = original.Clone();
    if (parent) return parent->AddChild(std::move(copy));
    Scene* scene = original.GetScene() ? original.GetScene() : active_;
    return scene->AddRoot(std::move(copy));
}

GameObject& World::Instantiate(const GameObject& original, Scene& scene) {
    return scene.AddRoot(original.Clone());
}

void World::Destroy(GameObject& object) {
    if (object.destroyPending_ || object.destroying_) return;
    object.destroyPending_ = true;
    destroyQueue_.push_back(&object);
}

void World::DestroyTree(GameObject& object) {
    object.destroying_ = true;
    if (object.world_ && object.ActiveInHierarchy()) object.PropagateActivation(false);
    // Children first, then this object's components. Hooks may add children or components to
    // the dying tree, so walk by index and take those along.
    for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyTree(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) ComponentDestroyed(*object.components_[i]);
}

void World::ForgetQueued(GameObject& object) {
    if (object.destroyPending_)
        std::replace(destroyQueue_.begin(), destroyQueue_.end(), &object, static_cast<GameObject*>(nullptr));
    for (auto& child : object.children_) ForgetQueued(*child);
}

void World::DestroyImmediate(GameObject& object) {
    // A hook of this very teardown asking again.
    if (object.destroying_) return;
    MarkDestroying(object);
    DestroyTree(object);
    // Hooks may have queued objects of this tree; they are freed below.
    ForgetQueued(object);
    std::unique_ptr<GameObject> owned;
    if (object.parent_) {
        owned = object.parent_->DetachChild(object);
    } else if (object.scene_) {
        auto& roots = object.scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &object; });
        if (it != roots.end()) {
            GameObject::HierarchyChanged();
            owned = std::move(*it);
            roots.erase(it);
        }
    }
    // owned goes out of scope here and frees the tree.
}

void World::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (auto& child : object.children_) MarkDestroying(*child);
}

void World::ComponentWentLive(Component& c) {
    if (!c.started_) {
        if (std::find(pendingStarts_.begin(), pendingStarts_.end(), &c) == pendingStarts_.end())
            pendingStarts_.push_back(&c);
    }
    if (c.updateMask_ & Component::kUpdate) update_.Add(&c);
    if (c.updateMask_ & Component::kLateUpdate) late_.Add(&c);
    if (c.updateMask_ & Component::kFixedUpdate) fixed_.Add(&c);
}

void World::ComponentWentDead(Component& c) {
    // Not started yet: it is queued again when it comes back, and it may be freed meanwhile.
    if (!c.started_)
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), &c, static_cast<Component*>(nullptr));
    if (c.updateMask_ & Component::kUpdate) update_.Remove(&c);
    if (c.updateMask_ & Component::kLateUpdate) late_.Remove(&c);
    if (c.updateMask_ & Component::kFixedUpdate) fixed_.Remove(&c);
}

void World::ComponentDestroyed(Component& c) {
    if (c.live_) {
        c.live_ = false;
        ComponentWentDead(c);
        c.OnDisable();
    }
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), &c, static_cast<Component*>(nullptr));
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
}

void World::RunPendingStarts() {
    // Starts may make new components; those start in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (!c) continue;
        pendingStarts_[i] = nullptr;
        if (c->started_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

// Frame hooks wait for Start: a component made after this frame's starts (in a fixed step, or
// outside the frame) gets its Start at the next RunPendingStarts before any of them.
void World::Update() {
    update_.Run([](Component& c) {
        if (c.started_) c.Update();
    });
}

void World::LateUpdate() {
    late_.Run([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
}

void World::FixedUpdate() {
    fixed_.Run([](Component& c) {
        if (c.started_) c.FixedUpdate();
    });
}

void World::FlushDestroyed() {
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        GameObject* object = destroyQueue_[i];
        if (object) DestroyImmediate(*object);
    }
    destroyQueue_.clear();
}

}  // namespace Engine::Scene
