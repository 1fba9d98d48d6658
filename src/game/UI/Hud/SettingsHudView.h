#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "game/UI/Core/BaseHud.h"

namespace Game::UI::Hud {

// The settings: the joystick-visibility and sound toggles and, in a debug build, the developer
// panel's button.
class SettingsHudView : public Core::BaseHud {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::UI::Button& CloseButton() const;
    Engine::UI::Button& DeveloperButton() const;
    Engine::UI::Toggle& JoystickVisibilityToggle() const;
    // None when the screen has no sound toggle.
    Engine::UI::Toggle* SoundToggle() const { return _soundToggle.Get(); }

    Engine::Scene::Ref<Engine::UI::Button> _closeButton;
    Engine::Scene::Ref<Engine::UI::Button> _developerButton;
    Engine::Scene::Ref<Engine::UI::Toggle> _joystickVisibilityToggle;
    // What the toggle shows: its check mark and its ON or OFF label.
    Engine::Scene::Ref<Engine::Scene::GameObject> _toggleCheck;
    Engine::Scene::Ref<Engine::UI::Text> _toggleLabel;
    Engine::Scene::Ref<Engine::UI::Toggle> _soundToggle;
    Engine::Scene::Ref<Engine::Scene::GameObject> _soundToggleCheck;
    Engine::Scene::Ref<Engine::UI::Text> _soundToggleLabel;

    // Puts the toggle in `on` without raising its change, and shows it.
    void SetJoystickVisibility(bool on);
    void SetSoundOn(bool on);
    // Shows or hides the developer button; hidden, the card closes up over the room the button and the
    // gap above it took.
    void ShowDeveloperButton(bool shown);

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}

private:
    // The card's height as laid out in the prefab, kept at the first ShowDeveloperButton.
    float _fullCardHeight = -1.0f;
};

}  // namespace Game::UI::Hud
