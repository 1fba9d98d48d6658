/*
 * Forwards engine start and destroy hooks to overridable ones.
 */
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::Core::Observer {

void BehaviourComponent::Start() {
    OnStart();
}

void BehaviourComponent::OnDestroy() {
    OnDestroyed();
}

void BehaviourComponent::OnDestroyed() {
    if (_released) return;
    // Set first, so a nested call returns early.
    _released = true;
    OnReleaseResources();
}

}  // namespace Game::Core::Observer
