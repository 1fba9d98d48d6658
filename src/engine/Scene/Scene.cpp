/*
 * Attaches detached object trees as roots of a scene and finds objects by a '/'-separated path of
 * names from those roots.
 */
#include "engine/Scene/Scene.h"

#include <stdexcept>

#include "engine/Scene/World.h"

namespace Engine::Scene {

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    if (object->Parent() || object->GetScene()) throw std::logic_error("AddRoot needs a detached object");
    GameObject::HierarchyChanged();
    GameObject& ref = *object;
    roots_.push_back(std::move(object));
    // The world and scene must be set before PropagateActivation runs the hooks.
    ref.SetWorldRecursive(world_, this);
    if (ref.ActiveSelf()) ref.PropagateActivation(true);
    return ref;
}

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // The first root with the name decides; a later namesake is not tried, even if the rest of the
    // path fails.
    for (const auto& root : roots_) {
        if (root->Name() == head) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

}  // namespace Engine::Scene
