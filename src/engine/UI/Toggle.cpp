/*
 * Flips a stored on/off state on a click and signals real changes.
 */
#include "engine/UI/Toggle.h"

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::UI {

void Toggle::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Toggle>("Toggle").Inherit("Selectable").Field("isOn", &Toggle::isOn_);
}

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    // Stored before the signal, so a listener that asks IsOn() gets the new state.
    isOn_ = on;
    onValueChanged.Invoke(on);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace Engine::UI
