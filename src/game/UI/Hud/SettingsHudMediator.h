#pragma once

#include "engine/Runtime.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/UI/GameView.h"
#include "game/Core/Inject/Inject.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/Hud/SettingsHudView.h"


namespace Game::UI::Hud {

// The settings screen: the joystick's visibility is saved and given to the joystick at once (its
// graphics only; it steers either way); the sound switch is saved and applied at once. The developer
// panel opens from here in a debug build only.
class SettingsHudMediator : public Core::Mediator<SettingsHudView> {
public:
    void OnCloseButtonClick();
    void OnDeveloperButtonClick();
    void OnJoystickVisibilityToggleClick(bool value);
    // The toggle shows the saved value.
    void JoystickVisibilityToggleVisibility();
    void OnSoundToggleClick(bool value);

protected:
    void Show() override;
    void Hide() override;

private:
    Managers::HudManager* _hudManager = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    Engine::Runtime* _runtime = nullptr;
    BELLHOP_INJECT(Game::Core::Inject::Injectable, &SettingsHudMediator::_hudManager,
                   &SettingsHudMediator::_gameManager, &SettingsHudMediator::_gameView, &SettingsHudMediator::_runtime)
};

}  // namespace Game::UI::Hud
