#pragma once

#include <cstdint>
#include <string>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Confetti.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Domain/GameModel.h"
#include "game/UI/Core/BaseHudWithModel.h"

namespace Game::UI::Hud {

// The bar shown all through play: the wallet, the hotel level, the progress toward the level's
// threshold and the four menu buttons. It redraws from the game record on every change notice.
class GamePlayHudView : public Core::BaseHudWithModel<Domain::GameModel> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::UI::Button& HotelsButton() const { return RequireButton(_hotelsButton, "_hotelsButton"); }
    Engine::UI::Button& PlayersButton() const { return RequireButton(_playersButton, "_playersButton"); }
    Engine::UI::Button& SettingsButton() const { return RequireButton(_settingsButton, "_settingsButton"); }
    Engine::UI::Button& ShopButton() const { return RequireButton(_shopButton, "_shopButton"); }

    // "37/50" below the last level; "MAX" on it.
    static std::string ProgressText(int progress, int maxProgress, int lvl, int maxLevels);
    // The bar's fill: progress over the threshold, full on the last level.
    static float ProgressFill(int progress, int maxProgress, int lvl, int maxLevels);

    // The cumulative progress that completes the current level, and the hotel's highest level;
    // both set by the mediator.
    int MaxProgress = 0;
    int MaxLevels = 0;

    Engine::Scene::Ref<Engine::UI::Text> _cashText;
    Engine::Scene::Ref<Engine::UI::Text> _lvlText;
    Engine::Scene::Ref<Engine::UI::Text> _progressText;
    Engine::Scene::Ref<Engine::UI::Image> _progressFillImage;
    Engine::Scene::Ref<Engine::UI::Button> _hotelsButton;
    Engine::Scene::Ref<Engine::UI::Button> _playersButton;
    Engine::Scene::Ref<Engine::UI::Button> _settingsButton;
    Engine::Scene::Ref<Engine::UI::Button> _shopButton;
    // Optional: the wallet's pill, which pulses when the amount shown grows, and the banknotes
    // that fly into it with a level's reward.
    Engine::Scene::Ref<Engine::Scene::GameObject> _cashPill;
    Engine::Scene::Ref<Engine::UI::Confetti> _rewardCoins;

    // Banknotes fly from the middle of the screen into the wallet.
    void PlayRewardCoins();

    void OnModelChanged(Domain::GameModel* model) override;

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}

private:
    void PulseCash();

    std::string _shownCash;
    std::int64_t _lastCash = 0;

    Engine::UI::Button& RequireButton(const Engine::Scene::Ref<Engine::UI::Button>& button,
                                      const char* field) const;
};

}  // namespace Game::UI::Hud
