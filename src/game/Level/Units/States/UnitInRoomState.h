#pragma once

#include <glm/glm.hpp>

#include "game/Level/Core/LevelView.h"
#include "game/Level/Units/States/UnitState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room {
class RoomController;
}

namespace Game::Level::Units::States {

// Sleeps in the room for its stay, then goes to the toilets of its area, or leaves.
class UnitInRoomState : public UnitState {
public:
    // The body lies this far behind the root, on the bed.
    static constexpr float _unitSleepDistance = -1.5f;

    void Initialize() override;
    void Dispose() override;

    float StayDuration() const { return _stayDuration; }

private:
    void OnTick();
    void LeaveRoom();

    Core::LevelView* _levelView = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(UnitState, &UnitInRoomState::_levelView, &UnitInRoomState::_gameManager)

    float _stayDuration = 0.0f;
    Entity::Room::RoomController* _room = nullptr;
    glm::vec3 _initLocalPosition{0.0f};
    bool _sleeping = false;
};

}  // namespace Game::Level::Units::States
