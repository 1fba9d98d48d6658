#pragma once

#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/Selectable.h"

namespace Engine::UI {

// An on/off switch flipped by a click.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Register(Scene::ComponentRegistry& registry);

    bool IsOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    Core::Signal<bool> onValueChanged;

    // Flips the toggle as a player would (only while interactable); answers whether it was taken.
    bool Click();
    void OnPointerClick(const PointerEventData& event) override;

private:
    bool isOn_ = false;
};

}  // namespace Engine::UI
