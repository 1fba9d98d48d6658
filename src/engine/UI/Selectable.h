#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerUpHandler.h"

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Engine::UI {

// The base of the widgets a player operates. A widget that is not interactable still takes the pointer
// (it covers what lies beneath) but ignores it.
class Selectable : public Scene::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Register(Scene::ComponentRegistry& registry);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, enabled and active in the hierarchy.
    bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }
    bool IsPressed() const { return pressed_; }

    // Raised on a press while interactable, and on the release of such a press.
    Core::Signal<> onPointerDown;
    Core::Signal<> onPointerUp;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    // The event system's selection: the last widget pressed. Input fields stop editing when deselected.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    void OnDisable() override { pressed_ = false; }

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine::UI
