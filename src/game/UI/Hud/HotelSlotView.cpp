/*
 * Fills one entry of the hotels list from a hotel's config and reports a press with that hotel's
 * scene index. Initialize stores the index that a later click sends, so it has to run before the
 * slot is used.
 */
#include "game/UI/Hud/HotelSlotView.h"

#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud {

void HotelSlotView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<HotelSlotView>("HotelSlotView")
        .Field("_icon", &HotelSlotView::_icon)
        .Field("_labelText", &HotelSlotView::_labelText)
        .Required("_button", &HotelSlotView::_button)
        .Field("_youAreHereHolder", &HotelSlotView::_youAreHereHolder)
        .Field("_slotHotelSceneIndex", &HotelSlotView::_slotHotelSceneIndex);
}

void HotelSlotView::Initialize(const Config::HotelConfig& config, int currentHotelSceneIndex) {
    _slotHotelSceneIndex = config.SceneIndex;
    if (_icon) _icon->SetSprite(config.Icon);
    if (_labelText) _labelText->SetText(config.Label);
    // Button and mark are opposites: with hotel 2 being played, slot 2 shows the mark and slot 3
    // the button.
    const bool isCurrent = config.SceneIndex == currentHotelSceneIndex;
    // No trip to where the player already is.
    if (_button) _button->Owner().SetActive(!isCurrent);
    if (_youAreHereHolder) _youAreHereHolder->SetActive(isCurrent);
}

void HotelSlotView::OnSlotButtonClick() {
    ON_SLOT_CLICK.Invoke(_slotHotelSceneIndex);
}

void HotelSlotView::OnActivate() {
    // Listening follows activation, so a slot that is hidden when the list closes stops answering
    // its button.
    if (_button) _button->onClick.Add({this, &HotelSlotView::OnSlotButtonClick});
}

void HotelSlotView::OnDeactivate() {
    if (_button) _button->onClick.Remove({this, &HotelSlotView::OnSlotButtonClick});
}

}  // namespace Game::UI::Hud
