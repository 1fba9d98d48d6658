#pragma once

#include <cstdint>

#include "game/Core/Inject/Inject.h"
#include "game/Domain/CashReason.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/Hud/GamePlayHudView.h"

namespace Engine {
class Runtime;
}
namespace Game::Level::Core {
class LevelView;
}
namespace Game::Managers {
class GameManager;
class HudManager;
}  // namespace Game::Managers

namespace Game::UI::Hud {

// The gameplay bar: open for the whole of play. It keeps the bar's threshold in step with the
// hotel level and shows the hotels button once the hotel's elevator is bought. It opens the hotels
// list from that button and when the player steps into the elevator.
class GamePlayHudMediator : public Core::Mediator<GamePlayHudView> {
public:
    // Takes the threshold of level `lvl`.
    void UpdateMaxProgress(int lvl);
    // Shown once the elevator of hotel 1 is bought; always in a debug build.
    void HotelsButtonVisibility();

    void OnHotelsButtonClick();
    void OnPlayersButtonClick();
    void OnSettingsButtonClick();
    void OnShopButtonClick();
    // A level's reward flies into the wallet.
    void OnWalletChanged(std::int64_t amount, Domain::CashReason reason);

protected:
    void Show() override;
    void Hide() override;

private:
    Level::Core::LevelView* _levelView = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    Managers::HudManager* _hudManager = nullptr;
    Engine::Runtime* _runtime = nullptr;  // whether this is a debug build
    BELLHOP_INJECT(Game::Core::Inject::Injectable, &GamePlayHudMediator::_levelView,
                   &GamePlayHudMediator::_gameManager, &GamePlayHudMediator::_hudManager,
                   &GamePlayHudMediator::_runtime)
};

}  // namespace Game::UI::Hud
