/*
 * Connects the gameplay bar to the game record, the level and the other screens. On showing, it
 * gives the view its limits, binds it to the record and then subscribes to the buttons and to the
 * game manager's events. From then on a level change refreshes the threshold, an elevator purchase
 * rechecks the hotels button, and a wallet change may start the reward effect. The subscriptions
 * made in Show are undone one by one in Hide.
 */
#include "game/UI/Hud/GamePlayHudMediator.h"

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "game/GameConstants.h"
#include "game/Level/Core/LevelView.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/UI/Hud/SettingsHudMediator.h"
#include "game/UI/Hud/ShopHud/ShopHudMediator.h"
#include "game/UI/Hud/HotelsHudMediator.h"
#include "game/UI/Hud/PlayersHud/PlayersHudMediator.h"

namespace Game::UI::Hud {

void GamePlayHudMediator::Show() {
    // The limits are set before the record is bound, so that a redraw on binding already has them;
    // with MaxLevels still at 0, every level would read as the last one and show MAX.
    _view->MaxLevels = _levelView->MaxLevels();
    UpdateMaxProgress(_gameManager->Model.LoadLvl());
    HotelsButtonVisibility();
    _view->SetModel(&_gameManager->Model);

    _view->HotelsButton().onClick.Add({this, &GamePlayHudMediator::OnHotelsButtonClick});
    _view->PlayersButton().onClick.Add({this, &GamePlayHudMediator::OnPlayersButtonClick});
    _view->SettingsButton().onClick.Add({this, &GamePlayHudMediator::OnSettingsButtonClick});
    _view->ShopButton().onClick.Add({this, &GamePlayHudMediator::OnShopButtonClick});
    _gameManager->LEVEL_CHANGED.Add({this, &GamePlayHudMediator::UpdateMaxProgress});
    _gameManager->ELEVATOR_PURCHASED.Add({this, &GamePlayHudMediator::HotelsButtonVisibility});
    // A request raised by the game takes the same path as a press of the hotels button.
    _gameManager->ON_HOTELS_HUD_REQUEST.Add({this, &GamePlayHudMediator::OnHotelsButtonClick});
    _gameManager->Wallet.ON_CHANGED.Add({this, &GamePlayHudMediator::OnWalletChanged});
}

// The view stays bound to the record: it keeps showing the wallet until another screen binds it.
void GamePlayHudMediator::Hide() {
    // Mirrors the list in Show entry by entry; a subscription added there must be removed here
    // too, since the game manager's events aren't tied to this screen.
    _view->HotelsButton().onClick.Remove({this, &GamePlayHudMediator::OnHotelsButtonClick});
    _view->PlayersButton().onClick.Remove({this, &GamePlayHudMediator::OnPlayersButtonClick});
    _view->SettingsButton().onClick.Remove({this, &GamePlayHudMediator::OnSettingsButtonClick});
    _view->ShopButton().onClick.Remove({this, &GamePlayHudMediator::OnShopButtonClick});
    _gameManager->LEVEL_CHANGED.Remove({this, &GamePlayHudMediator::UpdateMaxProgress});
    _gameManager->ELEVATOR_PURCHASED.Remove({this, &GamePlayHudMediator::HotelsButtonVisibility});
    _gameManager->ON_HOTELS_HUD_REQUEST.Remove({this, &GamePlayHudMediator::OnHotelsButtonClick});
    _gameManager->Wallet.ON_CHANGED.Remove({this, &GamePlayHudMediator::OnWalletChanged});
}

void GamePlayHudMediator::OnWalletChanged(std::int64_t amount, Domain::CashReason reason) {
    // Other gains, and a reward of zero, start no banknotes; their new amount reaches the bar
    // through the record's change notice.
    if (reason == Domain::CashReason::LevelReward && amount > 0) _view->PlayRewardCoins();
}

void GamePlayHudMediator::UpdateMaxProgress(int lvl) {
    // The threshold must be stored before the redraw below, which reads it from the view.
    _view->MaxProgress = _levelView->MaxProgress(lvl);
    // A level raised without a change notice of the record still shows its new threshold.
    if (_view->Model()) _view->OnModelChanged(_view->Model());
}

void GamePlayHudMediator::HotelsButtonVisibility() {
    // The id is built for hotel 1 whichever hotel is being played, so buying that one elevator
    // decides for all of them.
    const std::string elevator = Domain::GameModel::GenerateEntityID(1, Domain::EntityType::Elevator, 2);
    const bool visible = _gameManager->Model.LoadPlaceIsPurchased(elevator) ||
                         GameConstants::IsDebugBuild(_runtime->GetDevice());
    // Switches the button's whole object, so it disappears instead of staying visible but dead.
    _view->HotelsButton().Owner().SetActive(visible);
}

void GamePlayHudMediator::OnHotelsButtonClick() {
    // Goes through Open and not ShowAdditional directly, because a list left from an earlier
    // opening has to be closed first.
    HotelsHudMediator::Open(*_hudManager);
}

void GamePlayHudMediator::OnPlayersButtonClick() {
    _hudManager->ShowAdditional<PlayersHud::PlayersHudMediator>();
}

// The settings and shop screens open from here once they exist; until then their buttons answer
// nothing.
void GamePlayHudMediator::OnSettingsButtonClick() {
    _hudManager->ShowSingle<SettingsHudMediator>();
}

void GamePlayHudMediator::OnShopButtonClick() {
    _hudManager->ShowSingle<ShopHud::ShopHudMediator>();
}

}  // namespace Game::UI::Hud
