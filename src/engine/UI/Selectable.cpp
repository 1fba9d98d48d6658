/*
 * Turns pointer presses and releases into signals, ignoring presses while not interactable.
 */
#include "engine/UI/Selectable.h"

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::UI {

void Selectable::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Selectable>("Selectable").Field("interactable", &Selectable::interactable_);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    onPointerDown.Invoke();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // OnDisable clears pressed_, so a release after that raises nothing.
    if (!pressed_) return;
    pressed_ = false;
    onPointerUp.Invoke();
}

}  // namespace Engine::UI
