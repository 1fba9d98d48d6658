#include "game/UI/Hud/LevelUpHudMediator.h"

#include "game/Managers/GameManager.h"

namespace Game::UI::Hud {

void LevelUpHudMediator::Show() {
    _view->SetLvl(_gameManager->Model.LoadLvl());
    _view->SetReward(_reward);
    _view->CloseButton().onClick.Add({this, &LevelUpHudMediator::OnCloseButtoClick});
}

void LevelUpHudMediator::Hide() {
    _view->CloseButton().onClick.Remove({this, &LevelUpHudMediator::OnCloseButtoClick});
    // Closed without its button (the hotel is being left): the level is saved, so is its reward.
    PayReward();
}

void LevelUpHudMediator::OnCloseButtoClick() {
    PayReward();
    InternalHide();
}

void LevelUpHudMediator::PayReward() {
    if (_paid) return;
    _paid = true;
    if (_reward > 0) _gameManager->Wallet.Add(_reward, Domain::CashReason::LevelReward);
}

}  // namespace Game::UI::Hud
