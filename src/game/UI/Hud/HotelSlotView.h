#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Config/HotelConfig.h"
#include "game/Core/Observer/OneListener.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI::Hud {

// One hotel in the hotels list: its picture and name, and either a button that travels there or,
// on the hotel being played, a you-are-here mark.
class HotelSlotView : public Core::BaseHud {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The slot's button was pressed: the hotel's scene index.
    Game::Core::Observer::OneListener<int> ON_SLOT_CLICK;

    void Initialize(const Config::HotelConfig& config, int currentHotelSceneIndex);

    int SceneIndex() const { return _slotHotelSceneIndex; }
    Engine::UI::Button* Button() const { return _button.Get(); }
    Engine::UI::Text* Label() const { return _labelText.Get(); }
    Engine::UI::Image* Icon() const { return _icon.Get(); }
    bool IsCurrent() const { return _youAreHereHolder && _youAreHereHolder->ActiveSelf(); }

    void OnSlotButtonClick();

    Engine::Scene::Ref<Engine::UI::Image> _icon;
    Engine::Scene::Ref<Engine::UI::Text> _labelText;
    Engine::Scene::Ref<Engine::UI::Button> _button;
    Engine::Scene::Ref<Engine::Scene::GameObject> _youAreHereHolder;
    int _slotHotelSceneIndex = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Game::UI::Hud
