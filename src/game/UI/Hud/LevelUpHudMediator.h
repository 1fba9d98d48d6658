#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/Hud/LevelUpHudView.h"

namespace Game::Managers {
class GameManager;
}

namespace Game::UI::Hud {

// The level-up panel. Its reward reaches the wallet when the panel closes: by its button, or when
// the play state closes it on leaving the hotel (the new level is saved already, and so is its
// reward then).
class LevelUpHudMediator : public Core::Mediator<LevelUpHudView> {
public:
    explicit LevelUpHudMediator(int reward) : _reward(reward) {}

    int Reward() const { return _reward; }
    bool IsPaid() const { return _paid; }

    void OnCloseButtoClick();

protected:
    void Show() override;
    void Hide() override;

private:
    // Adds the reward to the wallet once, saves the record and tells its observers.
    void PayReward();

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(Game::Core::Inject::Injectable, &LevelUpHudMediator::_gameManager)

    int _reward = 0;
    bool _paid = false;
};

}  // namespace Game::UI::Hud
