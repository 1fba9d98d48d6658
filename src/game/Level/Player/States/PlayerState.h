#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Level/Player/PlayerController.h"

namespace Game::Camera {
class CameraController;
}
namespace Game::Controls {
class Joystick;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::Level::Player::States {

// A state of the player; `_player` is the controller whose child context injects it.
class PlayerState : public Game::Core::StateManager::State {
public:
    void Initialize() override {}
    void Dispose() override {}

protected:
    // The stick and the camera rig on the game view's objects; a game view without them is a
    // broken entry scene and throws std::logic_error.
    static Controls::Joystick& JoystickOf(const UI::GameView& gameView);
    static Camera::CameraController& CameraOf(const UI::GameView& gameView);
    // Supplies carried, as the saved record counts them.
    static int CarriedCount(const Managers::GameManager& gameManager);

    PlayerController* _player = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &PlayerState::_player)
};

}  // namespace Game::Level::Player::States
