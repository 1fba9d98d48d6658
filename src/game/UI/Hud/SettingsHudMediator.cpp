#include "game/UI/Hud/SettingsHudMediator.h"

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/GameView.h"

namespace Game::UI::Hud {

void SettingsHudMediator::Show() {
    // The developer panel is not in the game yet; its button stays out of sight until it is.
    _view->DeveloperButton().Owner().SetActive(false);
    JoystickVisibilityToggleVisibility();
    _view->CloseButton().onClick.Add({this, &SettingsHudMediator::OnCloseButtonClick});
    _view->DeveloperButton().onClick.Add({this, &SettingsHudMediator::OnDeveloperButtonClick});
    _view->JoystickVisibilityToggle().onValueChanged.Add(
        {this, &SettingsHudMediator::OnJoystickVisibilityToggleClick});
}

void SettingsHudMediator::Hide() {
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
    if (auto* object = _gameView->_joystick.Get())
        if (auto* joystick = object->GetComponent<Controls::Joystick>()) joystick->JoystickVisibility(value);
    JoystickVisibilityToggleVisibility();
}

void SettingsHudMediator::OnDeveloperButtonClick() {}

void SettingsHudMediator::OnCloseButtonClick() {
    InternalHide();
}

}  // namespace Game::UI::Hud
