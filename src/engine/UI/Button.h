#pragma once

#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Register(Scene::ComponentRegistry& registry);

    Core::Signal<> onClick;

    // Clicks the button as a player would: nothing happens unless it is interactable. Answers whether
    // the click was taken.
    bool Click();

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace Engine::UI
