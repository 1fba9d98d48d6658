#include "game/UI/Hud/SettingsHudView.h"

#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud {

namespace {

template <class T>
T& Require(const Engine::Scene::Ref<T>& ref, const Engine::Scene::GameObject& owner, const char* field) {
    if (!ref) throw std::logic_error("SettingsHudView " + owner.Path() + ": " + field + " is not set");
    return *ref;
}

}  // namespace

void SettingsHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<SettingsHudView>("SettingsHudView")
        .Required("_closeButton", &SettingsHudView::_closeButton)
        .Required("_developerButton", &SettingsHudView::_developerButton)
        .Required("_joystickVisibilityToggle", &SettingsHudView::_joystickVisibilityToggle)
        .Field("_toggleCheck", &SettingsHudView::_toggleCheck)
        .Field("_toggleLabel", &SettingsHudView::_toggleLabel)
        .Field("_soundToggle", &SettingsHudView::_soundToggle)
        .Field("_soundToggleCheck", &SettingsHudView::_soundToggleCheck)
        .Field("_soundToggleLabel", &SettingsHudView::_soundToggleLabel);
}

Engine::UI::Button& SettingsHudView::CloseButton() const { return Require(_closeButton, Owner(), "_closeButton"); }
Engine::UI::Button& SettingsHudView::DeveloperButton() const {
    return Require(_developerButton, Owner(), "_developerButton");
}
Engine::UI::Toggle& SettingsHudView::JoystickVisibilityToggle() const {
    return Require(_joystickVisibilityToggle, Owner(), "_joystickVisibilityToggle");
}

void SettingsHudView::SetJoystickVisibility(bool on) {
    JoystickVisibilityToggle().SetIsOnWithoutNotify(on);
    if (_toggleCheck) _toggleCheck->SetActive(on);
    if (_toggleLabel) _toggleLabel->SetText(on ? "ON" : "OFF");
}

void SettingsHudView::SetSoundOn(bool on) {
    if (!_soundToggle) return;
    _soundToggle->SetIsOnWithoutNotify(on);
    if (_soundToggleCheck) _soundToggleCheck->SetActive(on);
    if (_soundToggleLabel) _soundToggleLabel->SetText(on ? "ON" : "OFF");
}

}  // namespace Game::UI::Hud
