#include "game/Modules/UISpritesModule/UISpritesModule.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "game/Level/Core/LevelView.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/LevelUpHudMediator.h"
#include "game/UI/Hud/ScreenProjection.h"

namespace Game::Modules::UISpritesModule {

UISpritesModule::UISpritesModule(UISpritesModuleView* view) : Module(view) {}

UISpritesModule::~UISpritesModule() {
    if (_granter) Unsubscribe();
}

void UISpritesModule::Initialize() {
    _leaving = false;
    _granter = std::make_unique<Managers::ProgressGranter>(*_gameManager, *_levelView);
    // The areas exist by now (the entity module comes first) and are gone before this module is
    // disposed.
    _granter->KeepRewards();
    _granter->LEVEL_UP.Add({this, &UISpritesModule::OnLevelUp});
    _gameManager->ADD_GAME_PROGRESS.Add({this, &UISpritesModule::AddGameProgress});
}

void UISpritesModule::Unsubscribe() {
    _gameManager->ADD_GAME_PROGRESS.Remove({this, &UISpritesModule::AddGameProgress});
    _view->ON_ONE_FINISHED.Remove({this, &UISpritesModule::OnOneFinished});
    _view->ON_ALL_FINISHED.Remove({this, &UISpritesModule::OnAllFinished});
}

void UISpritesModule::Dispose() {
    if (!_granter) return;
    Unsubscribe();
    _leaving = true;
    // Progress bought is never lost: what is still flying when the hotel is left counts now.
    const int notArrived = _view->StopParticles();
    for (int i = 0; i < notArrived; ++i) _granter->GrantOnePoint();
    _hudManager->HideAdditional<UI::Hud::LevelUpHudMediator>();
    _granter.reset();
}

Controls::Joystick* UISpritesModule::Joystick() const {
    return _gameView->_joystick ? _gameView->_joystick->GetComponent<Controls::Joystick>() : nullptr;
}

void UISpritesModule::AddGameProgress(glm::vec3 startPosition, int progressDelta) {
    if (progressDelta < 1) return;
    if (auto* joystick = Joystick()) joystick->SetEnabled(false);
    const Engine::UI::Canvas* canvas =
        _view->_progressSprite ? _view->_progressSprite->RootCanvas() : nullptr;
    if (!canvas)
        throw std::logic_error("the progress icon of " + _view->Owner().Path() + " is not on a canvas");
    const glm::vec2 screenPosition =
        UI::Hud::ScreenProjection::WorldToCanvas(*_gameView, startPosition, *canvas);
    _view->ShowParticles(progressDelta, screenPosition);
    _view->ON_ALL_FINISHED.Add({this, &UISpritesModule::OnAllFinished});
    _view->ON_ONE_FINISHED.Add({this, &UISpritesModule::OnOneFinished});
}

void UISpritesModule::OnOneFinished() {
    // The granter saves the point, raises PROGRESS_CHANGED, runs the level check, then saves the
    // record and tells its observers.
    _granter->GrantOnePoint();
}

void UISpritesModule::CheckIfReachNewLvl(int progress) {
    _granter->CheckIfReachNewLvl(progress);
}

void UISpritesModule::OnLevelUp(int reward) {
    if (_leaving) {
        // No panel opens while the hotel is left; its reward is paid now instead.
        if (reward > 0) _gameManager->Wallet.Add(reward, Domain::CashReason::LevelReward);
        return;
    }
    _hudManager->ShowAdditional<UI::Hud::LevelUpHudMediator>(reward);
}

void UISpritesModule::OnAllFinished(int /*count*/) {
    if (auto* joystick = Joystick()) joystick->SetEnabled(true);
    _view->ON_ONE_FINISHED.Remove({this, &UISpritesModule::OnOneFinished});
    _view->ON_ALL_FINISHED.Remove({this, &UISpritesModule::OnAllFinished});
}

}  // namespace Game::Modules::UISpritesModule
