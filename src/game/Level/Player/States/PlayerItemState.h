#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/Timer.h"
#include "game/Level/Player/States/PlayerState.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Player::States {

// Standing on a spot: the spot leaves the game manager's registry for the stay, and each tick the
// stay counts the spot's work down (the kinds may report presence instead). Leaving with work left
// registers the spot again.
class PlayerItemState : public PlayerState {
public:
    explicit PlayerItemState(Core::ItemController* item);

    void Initialize() override;
    void Dispose() override;
    virtual void PlayerOnItem();
    virtual void OnItemFinished();

    Core::ItemController* Item() const { return _item; }

protected:
    Game::Core::Timer* _timer = nullptr;
    UI::GameView* _gameView = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(PlayerState, &PlayerItemState::_timer, &PlayerItemState::_gameView,
                   &PlayerItemState::_gameManager)

    Core::ItemController* _item;

private:
    void OnTick();
};

}  // namespace Game::Level::Player::States
