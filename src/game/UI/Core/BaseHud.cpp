/*
 * Passes showing and hiding on to the owner object, and turns the engine's enable and disable
 * calls into the hooks that screens implement.
 */
#include "game/UI/Core/BaseHud.h"

#include "engine/Scene/GameObject.h"

namespace Game::UI::Core {

bool BaseHud::IsActive() const {
    return Owner().ActiveSelf();
}

void BaseHud::SetActive(bool active) {
    Owner().SetActive(active);
}

Engine::Scene::GameObject& BaseHud::Object() const {
    return Owner();
}

void BaseHud::OnEnable() {
    OnActivate();
}

void BaseHud::OnDisable() {
    OnDeactivate();
}

}  // namespace Game::UI::Core
