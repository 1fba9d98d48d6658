/*
 * Implements the parts of a component that depend on its owner, its world or the type registry.
 */
#include "engine/Scene/Component.h"

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

namespace Engine::Scene {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

World* Component::GetWorld() const { return owner_ ? owner_->GetWorld() : nullptr; }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World* world = GetWorld();
    // Without a world or an active owner only the flag changes; GameObject::PropagateActivation
    // reads it when the object becomes active.
    if (!world || !owner_->ActiveInHierarchy()) return;
    if (enabled && !live_) {
        live_ = true;
        OnEnable();
        world->ComponentWentLive(*this);
    } else if (!enabled && live_) {
        live_ = false;
        // The reverse of going live: the world is told first and the hook runs after.
        world->ComponentWentDead(*this);
        OnDisable();
    }
}

std::unique_ptr<Component> Component::Clone() const { return ComponentRegistry::Instance().CloneComponent(*this); }

void Component::RemapReferences(const CloneMap& map) { ComponentRegistry::Instance().RemapReferences(*this, map); }

}  // namespace Engine::Scene
