/*
 * Draws the wallet, level and progress from the game record each time it reports a change. The
 * texts and the fill come from two static functions of plain numbers, using the limits the
 * mediator has stored in the view. The view also remembers the last amount drawn, which is how it
 * tells a gain from a payment and decides whether the wallet pulses.
 */
#include "game/UI/Hud/GamePlayHudView.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/Tween/TweenRunner.h"
#include "game/Utils/MathUtil.h"

namespace Game::UI::Hud {

void GamePlayHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<GamePlayHudView>("GamePlayHudView")
        .Required("_cashText", &GamePlayHudView::_cashText)
        .Required("_lvlText", &GamePlayHudView::_lvlText)
        .Required("_progressText", &GamePlayHudView::_progressText)
        .Required("_progressFillImage", &GamePlayHudView::_progressFillImage)
        .Required("_hotelsButton", &GamePlayHudView::_hotelsButton)
        .Required("_playersButton", &GamePlayHudView::_playersButton)
        .Required("_settingsButton", &GamePlayHudView::_settingsButton)
        .Required("_shopButton", &GamePlayHudView::_shopButton)
        .Field("_cashPill", &GamePlayHudView::_cashPill)
        .Field("_rewardCoins", &GamePlayHudView::_rewardCoins);
}

Engine::UI::Button& GamePlayHudView::RequireButton(const Engine::Scene::Ref<Engine::UI::Button>& button,
                                                   const char* field) const {
    // The message carries the object's path and the field's name, so a badly set up layout can be
    // found from the error alone.
    if (!button) throw std::logic_error("GamePlayHudView " + Owner().Path() + ": " + field + " is not set");
    return *button;
}

std::string GamePlayHudView::ProgressText(int progress, int maxProgress, int lvl, int maxLevels) {
    // The last level has no next threshold to count toward, so the numbers are left out.
    if (lvl >= maxLevels) return "MAX";
    return std::to_string(progress) + "/" + std::to_string(maxProgress);
}

float GamePlayHudView::ProgressFill(int progress, int maxProgress, int lvl, int maxLevels) {
    if (lvl >= maxLevels) return 1.0f;
    // A level that needs nothing is already complete.
    if (maxProgress <= 0) return 1.0f;
    // Both sides are cast before dividing: 37 of 50 gives 0.74, while integer division would give
    // 0 until the threshold was reached.
    return static_cast<float>(progress) / static_cast<float>(maxProgress);
}

void GamePlayHudView::OnModelChanged(Domain::GameModel* model) {
    if (!model) return;
    const int lvl = model->LoadLvl();
    const int progress = model->LoadProgress();
    const std::string cash = Utils::MathUtil::NiceCash(model->Cash);
    // The first redraw only shows the wallet; later gains make the pill pulse (payments fly their
    // bills out instead, ten steps a second).
    if (!_shownCash.empty() && cash != _shownCash && model->Cash > _lastCash) PulseCash();
    // Stored only after the comparison above, which needs the previous text and amount. A gain too
    // small to change the formatted text doesn't pulse.
    _shownCash = cash;
    _lastCash = model->Cash;
    if (_cashText) _cashText->SetText(cash);
    if (_lvlText) _lvlText->SetText(std::to_string(lvl));
    if (_progressText) _progressText->SetText(ProgressText(progress, MaxProgress, lvl, MaxLevels));
    if (_progressFillImage)
        _progressFillImage->SetFillAmount(ProgressFill(progress, MaxProgress, lvl, MaxLevels));
}

void GamePlayHudView::PulseCash() {
    Engine::Scene::World* world = GetWorld();
    if (!_cashPill || !world || !world->GetRuntime()) return;
    auto& tweens = world->GetRuntime()->GetTweens();
    Engine::Scene::Transform& pill = _cashPill->GetTransform();
    // A pulse still running is stopped first; otherwise two tweens would write the same scale when
    // gains come quickly.
    tweens.Kill(pill);
    // The pill jumps to 112 percent and eases back to its normal size, so a restarted pulse begins
    // at the same size each time.
    pill.SetLocalScale(glm::vec3(1.12f));
    tweens.Scale(pill, 1.0f, 0.25f).SetEase(Engine::Tween::Ease::OutQuad);
}

void GamePlayHudView::PlayRewardCoins() {
    if (_rewardCoins) _rewardCoins->Play();
}

}  // namespace Game::UI::Hud
