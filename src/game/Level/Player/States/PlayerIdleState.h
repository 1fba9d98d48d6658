#pragma once

#include "game/Level/Player/States/PlayerFindEntityState.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Player::States {

// Standing still: raises ON_IDLE on entry, walks when the stick is touched, and steps onto the
// first registered spot that contains the player.
class PlayerIdleState : public PlayerFindEntityState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnTICK();
    void OnItemAdded(Core::ItemController* item);
    void FindClosestUsedItem();
};

}  // namespace Game::Level::Player::States
