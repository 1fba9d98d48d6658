#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "game/UI/Core/BaseHud.h"
#include "game/UI/Hud/HotelSlotView.h"

namespace Game::UI::Hud {

// The hotels list: a slot per configured hotel, cloned into the container from the template, and a
// close button.
class HotelsHudView : public Core::BaseHud {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::UI::Button* CloseButton() const { return _closeButton.Get(); }
    Engine::Scene::GameObject* Container() const { return _container.Get(); }
    // Kept inactive in the scene.
    HotelSlotView* HotelSlotPrefab() const { return _hotelSlotPrefab.Get(); }

    Engine::Scene::Ref<Engine::UI::Button> _closeButton;
    Engine::Scene::Ref<Engine::Scene::GameObject> _container;
    Engine::Scene::Ref<HotelSlotView> _hotelSlotPrefab;

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

}  // namespace Game::UI::Hud
