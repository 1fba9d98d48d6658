/*
 * Sends pointer clicks through Click, so they obey the same interactable check as clicks made by
 * code.
 */
#include "engine/UI/Button.h"

#include "engine/Runtime.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/World.h"

namespace Engine::UI {

void Button::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Button>("Button").Inherit("Selectable");
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    // Without a world or runtime the click is silent, but listeners still run.
    if (Scene::World* world = GetWorld(); world && world->GetRuntime()) world->GetRuntime()->GetAudio().PlayClick();
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace Engine::UI
