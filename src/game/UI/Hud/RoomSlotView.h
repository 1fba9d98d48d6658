#pragma once

#include <string>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Core/Observer/OneListener.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI::Hud {

// One interior look offered on the room-upgrade screen: its picture, a frame on the look the room
// has now, and a button that reports the look's index.
class RoomSlotView : public Core::BaseHud {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The look of this slot was chosen.
    Game::Core::Observer::OneListener<int> ON_SLOT_CLICK;

    void Initialize(const std::string& icon, int index);
    // Frames the slot of the look the room has now.
    void SetSelected(bool isSelected);

    int Index() const { return _index; }
    Engine::UI::Button* Button() const { return _button.Get(); }
    Engine::UI::Image* Icon() const { return _icon.Get(); }
    bool IsSelected() const { return _selected && _selected->ActiveSelf(); }

    void OnSlotButtonClick();

    Engine::Scene::Ref<Engine::UI::Button> _button;
    Engine::Scene::Ref<Engine::UI::Image> _icon;
    Engine::Scene::Ref<Engine::Scene::GameObject> _selected;
    int _index = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Game::UI::Hud
