/*
 * Connects the settings widgets to the saved game model, the sound switch and the developer panel.
 * Show fills the widgets from the saved values before it adds the listeners, and Hide removes the
 * same set. A toggle change is stored and applied first, then the widget is set again from the
 * stored value, so the screen follows the save and not the click.
 */
#include "game/UI/Hud/SettingsHudMediator.h"

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "game/Domain/SoundSwitch.h"
#include "game/GameConstants.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/DeveloperHudMediator.h"

namespace Game::UI::Hud {

void SettingsHudMediator::Show() {
    _view->ShowDeveloperButton(GameConstants::IsDebugBuild(_runtime->GetDevice()));
    JoystickVisibilityToggleVisibility();
    _view->SetSoundOn(Domain::SoundSwitch::IsSoundOn(_runtime->GetStore()));
    // The sound toggle is optional, so both Show and Hide test for it; the other widgets are taken
    // as present.
    if (auto* sound = _view->SoundToggle()) sound->onValueChanged.Add({this, &SettingsHudMediator::OnSoundToggleClick});
    _view->CloseButton().onClick.Add({this, &SettingsHudMediator::OnCloseButtonClick});
    _view->DeveloperButton().onClick.Add({this, &SettingsHudMediator::OnDeveloperButtonClick});
    _view->JoystickVisibilityToggle().onValueChanged.Add(
        {this, &SettingsHudMediator::OnJoystickVisibilityToggleClick});
}

void SettingsHudMediator::Hide() {
    if (auto* sound = _view->SoundToggle()) sound->onValueChanged.Remove({this, &SettingsHudMediator::OnSoundToggleClick});
    _view->CloseButton().onClick.Remove({this, &SettingsHudMediator::OnCloseButtonClick});
    _view->DeveloperButton().onClick.Remove({this, &SettingsHudMediator::OnDeveloperButtonClick});
    _view->JoystickVisibilityToggle().onValueChanged.Remove(
        {this, &SettingsHudMediator::OnJoystickVisibilityToggleClick});
}

void SettingsHudMediator::JoystickVisibilityToggleVisibility() {
    _view->SetJoystickVisibility(_gameManager->Model.JoystickVisibility);
}

void SettingsHudMediator::OnJoystickVisibilityToggleClick(bool value) {
    auto& model = _gameManager->Model;
    model.JoystickVisibility = value;
    model.Save();
    // The choice is already saved at this point, so a scene without a joystick still keeps it.
    if (auto* object = _gameView->_joystick.Get())
        if (auto* joystick = object->GetComponent<Controls::Joystick>()) joystick->JoystickVisibility(value);
    JoystickVisibilityToggleVisibility();
}

void SettingsHudMediator::OnSoundToggleClick(bool value) {
    Domain::SoundSwitch::SetSoundOn(_runtime->GetAudio(), _runtime->GetStore(), value);
    // Reads the switch back from the store instead of trusting the argument, so the label shows
    // what was really kept.
    _view->SetSoundOn(Domain::SoundSwitch::IsSoundOn(_runtime->GetStore()));
}

void SettingsHudMediator::OnDeveloperButtonClick() {
    // Leaves this screen's own state and listeners as they are.
    _hudManager->ShowAdditional<DeveloperHudMediator>();
}

void SettingsHudMediator::OnCloseButtonClick() {
    InternalHide();
}

}  // namespace Game::UI::Hud
