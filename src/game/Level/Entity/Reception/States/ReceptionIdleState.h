#pragma once

#include "game/Level/Entity/Reception/States/ReceptionState.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Reception::States {

// The reception's only state: it offers the upgrade once the hotel's progress allows it and takes
// the player's payments for it.
class ReceptionIdleState : public ReceptionState {
public:
    void Initialize() override;
    void Dispose() override;

    void CheckIsUpdatable(int progress);
    void PlayerOnItem(Core::ItemController* item);

private:
    void CompleteUpgrade();

    Managers::GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    BELLHOP_INJECT(ReceptionState, &ReceptionIdleState::_gameManager, &ReceptionIdleState::_gameView)

    bool _subscribed = false;
};

}  // namespace Game::Level::Entity::Reception::States
