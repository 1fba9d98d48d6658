/*
 * Turns the drags of two sliders into whole numbers that can be read back at any time, and a
 * release into a request to save. A change of value runs a slider's handler, which stores the
 * number, writes its label and moves the drawn fill and knob; letting go raises SAVE without
 * passing the numbers, so its listener reads them from Progress() and Lvl(). Loading a saved value
 * goes through the same handlers, so stored number, label and drawing stay in step. The slider
 * listeners exist only between activation and deactivation.
 */
#include "game/UI/Hud/DeveloperHudView.h"

#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud {

namespace {

// The labels are registered as optional, so a layout without one of them just shows no text there.
void SetText(const Engine::Scene::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// The buttons and sliders are required because the accessors below hand them out as references;
// texts, fills and knobs are plain fields, and each use of them checks for an unset one first.
void DeveloperHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<DeveloperHudView>("DeveloperHudView")
        .Required("_closeButton", &DeveloperHudView::_closeButton)
        .Required("_addCashButton", &DeveloperHudView::_addCashButton)
        .Required("_loadGameplayButton", &DeveloperHudView::_loadGameplayButton)
        .Required("_resetButton", &DeveloperHudView::_resetButton)
        .Required("_rewAdsButton", &DeveloperHudView::_rewAdsButton)
        .Required("_progressSlider", &DeveloperHudView::_progressSlider)
        .Required("_lvlSlider", &DeveloperHudView::_lvlSlider)
        .Field("_progressText", &DeveloperHudView::_progressText)
        .Field("_progressMinText", &DeveloperHudView::_progressMinText)
        .Field("_progressMaxText", &DeveloperHudView::_progressMaxText)
        .Field("_lvlText", &DeveloperHudView::_lvlText)
        .Field("_lvlMinText", &DeveloperHudView::_lvlMinText)
        .Field("_lvlMaxText", &DeveloperHudView::_lvlMaxText)
        .Field("_progressFill", &DeveloperHudView::_progressFill)
        .Field("_lvlFill", &DeveloperHudView::_lvlFill)
        .Field("_progressKnob", &DeveloperHudView::_progressKnob)
        .Field("_lvlKnob", &DeveloperHudView::_lvlKnob);
}

// Like the other accessors here, passes the owner's and the field's name along so that a failed
// lookup can be traced to the widget concerned.
Engine::UI::Button& DeveloperHudView::CloseButton() const { return RequireWidget(_closeButton, "DeveloperHudView", "_closeButton"); }
Engine::UI::Button& DeveloperHudView::AddCashButton() const {
    return RequireWidget(_addCashButton, "DeveloperHudView", "_addCashButton");
}
Engine::UI::Button& DeveloperHudView::LoadGameplayButton() const {
    return RequireWidget(_loadGameplayButton, "DeveloperHudView", "_loadGameplayButton");
}
Engine::UI::Button& DeveloperHudView::ResetButton() const { return RequireWidget(_resetButton, "DeveloperHudView", "_resetButton"); }
Engine::UI::Button& DeveloperHudView::RewAdsButton() const { return RequireWidget(_rewAdsButton, "DeveloperHudView", "_rewAdsButton"); }
Engine::UI::Slider& DeveloperHudView::ProgressSlider() const {
    return RequireWidget(_progressSlider, "DeveloperHudView", "_progressSlider");
}
Engine::UI::Slider& DeveloperHudView::LvlSlider() const { return RequireWidget(_lvlSlider, "DeveloperHudView", "_lvlSlider"); }

void DeveloperHudView::OnActivate() {
    // Dragging only updates the numbers and the drawing; asking for a save is left to the
    // pointer-up event, so one drag doesn't ask for a save at every step.
    ProgressSlider().onValueChanged.Add({this, &DeveloperHudView::OnProgressSlider});
    LvlSlider().onValueChanged.Add({this, &DeveloperHudView::OnLvlSlider});
    ProgressSlider().onPointerUp.Add({this, &DeveloperHudView::OnPointerUp});
    LvlSlider().onPointerUp.Add({this, &DeveloperHudView::OnPointerUp});
}

void DeveloperHudView::OnDeactivate() {
    // Each pair of object and method must match one added in OnActivate; a new listener there
    // needs its counterpart here, or it would be added again at the next activation.
    ProgressSlider().onValueChanged.Remove({this, &DeveloperHudView::OnProgressSlider});
    LvlSlider().onValueChanged.Remove({this, &DeveloperHudView::OnLvlSlider});
    ProgressSlider().onPointerUp.Remove({this, &DeveloperHudView::OnPointerUp});
    LvlSlider().onPointerUp.Remove({this, &DeveloperHudView::OnPointerUp});
}

void DeveloperHudView::SetProgressSliderLimits(int min, int max) {
    // Whole numbers: a slider between two integers never stops in between.
    ProgressSlider().SetWholeNumbers(true);
    ProgressSlider().SetMinValue(static_cast<float>(min));
    ProgressSlider().SetMaxValue(static_cast<float>(max));
    SetText(_progressMinText, std::to_string(min));
    SetText(_progressMaxText, std::to_string(max));
}

void DeveloperHudView::SetLvlSliderLimits(int min, int max) {
    LvlSlider().SetWholeNumbers(true);
    LvlSlider().SetMinValue(static_cast<float>(min));
    LvlSlider().SetMaxValue(static_cast<float>(max));
    SetText(_lvlMinText, std::to_string(min));
    SetText(_lvlMaxText, std::to_string(max));
}

void DeveloperHudView::LoadProgress(int value) {
    // Setting the value raises no change event, so the handler is called by hand on the next line.
    // It therefore runs exactly once, even when the slider already stood at this value or the view
    // isn't listening yet.
    ProgressSlider().SetValueWithoutNotify(static_cast<float>(value));
    // The value is read back from the slider instead of reusing the argument, so the label shows
    // what the slider really holds. Limits belong before loading for that reason.
    OnProgressSlider(ProgressSlider().Value());
}

void DeveloperHudView::LoadLvl(int lvl) {
    LvlSlider().SetValueWithoutNotify(static_cast<float>(lvl));
    OnLvlSlider(LvlSlider().Value());
}

void DeveloperHudView::OnProgressSlider(float value) {
    // The cast drops any fraction. Progress() returns 0 until this handler has run for the first
    // time.
    _progress = static_cast<int>(value);
    SetText(_progressText, std::string(_progressWord) + std::to_string(_progress));
    // The fill is taken from the slider and not from the argument, so a direct call with another
    // value changes the label but not the drawing.
    ShowFill(_progressFill, _progressKnob, ProgressSlider());
}

void DeveloperHudView::OnLvlSlider(float value) {
    _lvl = static_cast<int>(value);
    SetText(_lvlText, std::string(_lvlWord) + std::to_string(_lvl));
    ShowFill(_lvlFill, _lvlKnob, LvlSlider());
}

// Shared by both sliders: the listener isn't told which one was released.
void DeveloperHudView::OnPointerUp() {
    SAVE.Invoke();
}

void DeveloperHudView::ShowFill(const Engine::Scene::Ref<Engine::UI::Image>& fill,
                                const Engine::Scene::Ref<Engine::UI::RectTransform>& knob,
                                const Engine::UI::Slider& slider) {
    // The position between the limits, from 0 to 1: with limits 1 and 5, a value of 2 gives 0.25,
    // so a quarter of the bar is filled.
    const float at = slider.NormalizedValue();
    if (fill) fill->SetFillAmount(at);
    // Both horizontal anchors get the same position, which pins the knob to one point of the
    // track; the vertical anchors are passed back unchanged.
    if (knob) knob->SetAnchors({at, knob->AnchorMin().y}, {at, knob->AnchorMax().y});
}

}  // namespace Game::UI::Hud
