/*
 * Lets one slot report its index when its button is clicked. The button is listened to between
 * OnActivate and OnDeactivate, and Initialize supplies the index that a click passes on.
 */
#include "game/UI/Hud/RoomSlotView.h"

#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud {

void RoomSlotView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<RoomSlotView>("RoomSlotView")
        .Required("_button", &RoomSlotView::_button)
        .Required("_icon", &RoomSlotView::_icon)
        .Field("_selected", &RoomSlotView::_selected)
        .Field("_index", &RoomSlotView::_index);
}

void RoomSlotView::Initialize(const std::string& icon, int index) {
    if (_icon) _icon->SetSprite(icon);
    _index = index;
}

void RoomSlotView::SetSelected(bool isSelected) {
    // The frame is optional in the scene data; without it IsSelected stays false.
    if (_selected) _selected->SetActive(isSelected);
}

void RoomSlotView::OnSlotButtonClick() {
    ON_SLOT_CLICK.Invoke(_index);
}

void RoomSlotView::OnActivate() {
    if (_button) _button->onClick.Add({this, &RoomSlotView::OnSlotButtonClick});
}

// Removes the same object and method pair that OnActivate added.
void RoomSlotView::OnDeactivate() {
    if (_button) _button->onClick.Remove({this, &RoomSlotView::OnSlotButtonClick});
}

}  // namespace Game::UI::Hud
