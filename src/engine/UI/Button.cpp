/*
 * Sends pointer clicks and direct Click calls down one path, so both raise onClick under the same
 * interactable check.
 */
#include "engine/UI/Button.h"

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::UI {

void Button::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Button>("Button").Inherit("Selectable");
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace Engine::UI
