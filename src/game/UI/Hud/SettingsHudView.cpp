/*
 * Draws the states of the settings toggles and resizes the card around the developer button. The
 * setters only change what is shown; saving is left to the caller. ShowDeveloperButton returns the
 * card to its full height before measuring, then takes off what RoomTakenBy reports if the button
 * is hidden.
 */
#include "game/UI/Hud/SettingsHudView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Game::UI::Hud {

namespace {

// How far the card's content below `button` moves up when it goes: from the bottom of the nearest
// widget above it to its own bottom.
float RoomTakenBy(const Engine::Scene::GameObject& button, const Engine::UI::RectTransform& own) {
    // Y grows downwards here. For a button from 300 to 360 with widgets above it ending at 200 and
    // 280, the nearest bottom is 280 and the result is 80: the button's 60 plus the gap of 20.
    // With nothing above, only the 60 is returned. The button must have a parent, which the caller
    // has checked.
    const Engine::UI::UIRect rect = own.Rect();
    float above = rect.y;
    bool found = false;
    for (const auto& sibling : button.Parent()->Children()) {
        if (sibling.get() == &button || !sibling->ActiveSelf()) continue;
        auto* other = sibling->GetComponent<Engine::UI::RectTransform>();
        if (!other) continue;
        const float bottom = other->Rect().Max().y;
        // A widget that ends below the button's top edge is beside or under it and does not bound
        // the gap.
        if (bottom > rect.y) continue;
        above = found ? std::max(above, bottom) : bottom;
        found = true;
    }
    return rect.Max().y - above;
}

}  // namespace

void SettingsHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    // The required references are read through RequireWidget, while the optional ones are tested
    // for null before each use.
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

Engine::UI::Button& SettingsHudView::CloseButton() const { return RequireWidget(_closeButton, "SettingsHudView", "_closeButton"); }
Engine::UI::Button& SettingsHudView::DeveloperButton() const {
    return RequireWidget(_developerButton, "SettingsHudView", "_developerButton");
}
Engine::UI::Toggle& SettingsHudView::JoystickVisibilityToggle() const {
    return RequireWidget(_joystickVisibilityToggle, "SettingsHudView", "_joystickVisibilityToggle");
}

void SettingsHudView::SetJoystickVisibility(bool on) {
    // The mediator's change handler ends by calling this method, so a notifying setter would send
    // it round again.
    JoystickVisibilityToggle().SetIsOnWithoutNotify(on);
    if (_toggleCheck) _toggleCheck->SetActive(on);
    if (_toggleLabel) _toggleLabel->SetText(on ? "ON" : "OFF");
}

void SettingsHudView::SetSoundOn(bool on) {
    // Without the toggle its check mark and label are left untouched too.
    if (!_soundToggle) return;
    _soundToggle->SetIsOnWithoutNotify(on);
    if (_soundToggleCheck) _soundToggleCheck->SetActive(on);
    if (_soundToggleLabel) _soundToggleLabel->SetText(on ? "ON" : "OFF");
}

void SettingsHudView::ShowDeveloperButton(bool shown) {
    auto& button = DeveloperButton().Owner();
    button.SetActive(shown);
    auto* own = button.GetComponent<Engine::UI::RectTransform>();
    auto* card = button.Parent() ? button.Parent()->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!own || !card) return;
    // A negative value means not measured yet. Later calls keep the first height, since by then
    // the card may already be shortened.
    if (_fullCardHeight < 0.0f) _fullCardHeight = card->SizeDelta().y;
    // Measured on the full card, so that showing and hiding again give the same heights.
    card->SetSizeDelta({card->SizeDelta().x, _fullCardHeight});
    // A full height of 600 with 80 taken by the button gives 520.
    if (!shown) card->SetSizeDelta({card->SizeDelta().x, _fullCardHeight - RoomTakenBy(button, *own)});
}

}  // namespace Game::UI::Hud
