/*
 * Drives the developer panel, which edits the saved level and progress, adds cash, wipes the
 * store, restarts the game and shows a rewarded ad. Show loads the sliders from the game model and
 * binds the handlers, and Hide unbinds them. Save carries the slider values back into the model
 * and then announces them through the game manager.
 */
#include "game/UI/Hud/DeveloperHudMediator.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "game/GameConstants.h"
#include "game/Level/Core/LevelView.h"
#include "game/Logger/Log.h"
#include "game/Managers/Ads/AdsManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/GameView.h"

namespace Game::UI::Hud {

void DeveloperHudMediator::Show() {
    // The joystick stays off while the panel is open; Hide turns it back on.
    SetJoystickEnabled(false);
    _isDebugBuild = GameConstants::IsDebugBuild(_runtime->GetDevice());
    // Outside debug builds these two buttons are hidden, yet their handlers are still bound below,
    // so Hide can remove the same set without checking the build.
    _view->AddCashButton().Owner().SetActive(_isDebugBuild);
    _view->ResetButton().Owner().SetActive(_isDebugBuild);

    Domain::GameModel& model = _gameManager->Model;
    const int lvl = model.LoadLvl();
    // The progress range depends on the saved level, so it is set for that level before the value
    // is loaded.
    _view->SetProgressSliderLimits(0, _levelView->MaxProgress(lvl));
    _view->LoadProgress(model.LoadProgress());
    _view->SetLvlSliderLimits(1, _levelView->MaxLevels());
    _view->LoadLvl(lvl);

    _view->SAVE.Add({this, &DeveloperHudMediator::Save});
    _view->CloseButton().onClick.Add({this, &DeveloperHudMediator::OnCloseButtonClick});
    _view->AddCashButton().onClick.Add({this, &DeveloperHudMediator::OnAddCashButtonClick});
    _view->ResetButton().onClick.Add({this, &DeveloperHudMediator::OnResetButtonClick});
    _view->LoadGameplayButton().onClick.Add({this, &DeveloperHudMediator::OnLoadGameplayButtonClick});
    _view->RewAdsButton().onClick.Add({this, &DeveloperHudMediator::OnRewAdsButtonClick});
}

// Each handler added in Show needs its matching Remove here, or reopening the panel would run it
// twice per click.
void DeveloperHudMediator::Hide() {
    SetJoystickEnabled(true);
    _view->SAVE.Remove({this, &DeveloperHudMediator::Save});
    _view->CloseButton().onClick.Remove({this, &DeveloperHudMediator::OnCloseButtonClick});
    _view->AddCashButton().onClick.Remove({this, &DeveloperHudMediator::OnAddCashButtonClick});
    _view->ResetButton().onClick.Remove({this, &DeveloperHudMediator::OnResetButtonClick});
    _view->LoadGameplayButton().onClick.Remove({this, &DeveloperHudMediator::OnLoadGameplayButtonClick});
    _view->RewAdsButton().onClick.Remove({this, &DeveloperHudMediator::OnRewAdsButtonClick});
}

// Does nothing when the game view has no joystick object or the object lacks the Joystick
// component.
void DeveloperHudMediator::SetJoystickEnabled(bool enabled) {
    if (auto* object = _gameView->_joystick.Get())
        if (auto* joystick = object->GetComponent<Controls::Joystick>()) joystick->SetEnabled(enabled);
}

void DeveloperHudMediator::Save() {
    // The progress slider follows the chosen level, so that no level is saved with more progress
    // than its areas hold.
    const int maxProgress = _levelView->MaxProgress(_view->Lvl());
    // If the chosen level holds 5 and the slider stands at 8, the range becomes 0 to 5 and the
    // value 5, which is then what gets saved.
    _view->SetProgressSliderLimits(0, maxProgress);
    _view->LoadProgress(std::min(_view->Progress(), maxProgress));
    Domain::GameModel& model = _gameManager->Model;
    model.SaveProgress(_view->Progress());
    model.SaveLvl(_view->Lvl());
    model.Save();
    model.SetChanged();
    // Announced after the model has been written and saved, with values read back from it, so
    // listeners are told what the model now holds.
    _gameManager->FireProgressChanged(model.LoadProgress());
    _gameManager->FireLevelChanged(model.LoadLvl());
}

void DeveloperHudMediator::OnAddCashButtonClick() {
    // The wallet saves and announces the change.
    _gameManager->Wallet.Add(_cash, Domain::CashReason::DeveloperPanel);
}

void DeveloperHudMediator::OnResetButtonClick() {
    Engine::Store::KeyValueStore& store = _runtime->GetStore();
    // The flush comes before the reload so that the deletion is written out by the time the game
    // starts over. The reload is needed as well, since the running game model still holds the old
    // values in memory.
    store.DeleteAll();
    store.Flush();
    Logger::Log::Info("Developer panel: every saved key deleted");
    OnLoadGameplayButtonClick();
}

void DeveloperHudMediator::OnLoadGameplayButtonClick() {
    // The entry scene is the active one; loading it again tears the game down and starts it over,
    // and its load-level state replaces the hotel scene.
    _runtime->GetScenes().ReloadActiveScene();
}

void DeveloperHudMediator::OnRewAdsButtonClick() {
    _adsManager->ShowRewarded();
}

void DeveloperHudMediator::OnCloseButtonClick() {
    _hudManager->HideAdditional<DeveloperHudMediator>();
}

}  // namespace Game::UI::Hud
