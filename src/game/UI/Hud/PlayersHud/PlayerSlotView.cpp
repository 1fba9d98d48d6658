/*
 * Fills one gallery slot from its character model and passes a press on through ON_CLICK with that
 * model. The button is listened to from OnActivate until OnDeactivate.
 */
#include "game/UI/Hud/PlayersHud/PlayerSlotView.h"

#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud::PlayersHud {

void PlayerSlotView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlayerSlotView>("PlayerSlotView")
        .Field("_labelText", &PlayerSlotView::_labelText)
        .Field("_selectedText", &PlayerSlotView::_selectedText)
        .Field("_icon", &PlayerSlotView::_icon)
        .Required("_button", &PlayerSlotView::_button)
        .Required("_attributesScroll", &PlayerSlotView::_attributesScroll);
}

void PlayerSlotView::OnButtonClick() {
    // A slot whose model was cleared ignores presses, so the listener is handed a non-null model.
    if (_model) ON_CLICK.Invoke(_model);
}

void PlayerSlotView::OnModelChanged(Level::Player::PlayerModel* model) {
    // Clearing the model leaves the last label, icon and mark in place.
    if (!model) return;
    if (_labelText) _labelText->SetText(model->Label);
    if (_icon) _icon->SetSprite(model->Icon);
    if (_selectedText) _selectedText->SetActive(model->IsSelected);
}

void PlayerSlotView::OnActivate() {
    if (_button) _button->onClick.Add({this, &PlayerSlotView::OnButtonClick});
}

void PlayerSlotView::OnDeactivate() {
    if (_button) _button->onClick.Remove({this, &PlayerSlotView::OnButtonClick});
}

}  // namespace Game::UI::Hud::PlayersHud
