#pragma once

#include "game/Core/Observer/IObserver.h"
#include "game/Level/Entity/Room/States/RoomState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Core {
class ItemController;
}

namespace Game::Level::Entity::Room::States {

// What the three working states of a bought room share: the room is shown, and its spot offers the
// next upgrade while one is offered. A room can be upgraded while free, occupied or dirty.
class RoomUpdateState : public RoomState, public Game::Core::Observer::IObserver {
public:
    void Initialize() override;
    void Dispose() override;

    // A new look chosen for the room.
    void OnObjectChanged(Game::Core::Observer::Observable& observable) override;

protected:
    virtual void UpdateRoomVisual(int visualIndex);
    void SetInsideVisual(int visualIndex);

    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(RoomState, &RoomUpdateState::_gameManager)

    int _visualIndex = 0;

private:
    void CheckIsUpdatable(int progress);
    void OnLvlChanged(int lvl);
    void PlayerOnItem(Core::ItemController* item);
};

}  // namespace Game::Level::Entity::Room::States
