/*
 * Gives the gallery's mediator access to its widgets and shows the unlock message of the previewed
 * character. The mediator calls SetModel on each change of preview, and OnModelChanged redraws the
 * message from that model.
 */
#include "game/UI/Hud/PlayersHud/PlayersHudView.h"

#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud::PlayersHud {

void PlayersHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlayersHudView>("PlayersHudView")
        .Required("_closeButton", &PlayersHudView::_closeButton)
        .Required("_rawImage", &PlayersHudView::_rawImage)
        .Required("_playersScroll", &PlayersHudView::_playersScroll)
        .Required("_selectButton", &PlayersHudView::_selectButton)
        .Required("_messageHolder", &PlayersHudView::_messageHolder)
        .Required("_messageText", &PlayersHudView::_messageText);
}

// This and the accessors below dereference without a check and rely on the references being
// registered as required.
Engine::UI::Button& PlayersHudView::CloseButton() const {
    return *_closeButton;
}
Engine::UI::Button& PlayersHudView::SelectButton() const {
    return *_selectButton;
}
Engine::UI::RawImage& PlayersHudView::RawImage() const {
    return *_rawImage;
}
ScrollView& PlayersHudView::PlayersScroll() const {
    return *_playersScroll;
}

const std::string& PlayersHudView::MessageText() const {
    return _messageText->GetText();
}

void PlayersHudView::OnModelChanged(Level::Player::PlayerModel* model) {
    // A null model, set when the gallery closes, leaves the message as it was.
    if (!model) return;
    const bool locked = !model->UnlockModel.IsUnlocked();
    _messageHolder->SetActive(locked);
    // Set for unlocked characters too; the holder's active flag, not the text, tells whether a
    // message is shown.
    _messageText->SetText(model->UnlockModel.Message());
}

}  // namespace Game::UI::Hud::PlayersHud
