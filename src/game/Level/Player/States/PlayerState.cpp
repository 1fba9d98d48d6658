/*
 * Gives the player's states their shared lookups: the stick and the camera rig, fetched as
 * components from the objects the game view points to, and the number of carried supplies. Nothing
 * is cached here, so each call looks again.
 */
#include "game/Level/Player/States/PlayerState.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "game/Camera/CameraController.h"
#include "game/Managers/GameManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/GameView.h"

namespace Game::Level::Player::States {

Controls::Joystick& PlayerState::JoystickOf(const UI::GameView& gameView) {
    // A missing object and an object without the component both end as null, so one check covers
    // both.
    Controls::Joystick* joystick =
        gameView._joystick ? gameView._joystick->GetComponent<Controls::Joystick>() : nullptr;
    if (!joystick) throw std::logic_error("the game view has no joystick");
    return *joystick;
}

Camera::CameraController& PlayerState::CameraOf(const UI::GameView& gameView) {
    Camera::CameraController* camera =
        gameView._cameraController ? gameView._cameraController->GetComponent<Camera::CameraController>()
                                   : nullptr;
    if (!camera) throw std::logic_error("the game view has no camera controller");
    return *camera;
}

int PlayerState::CarriedCount(const Managers::GameManager& gameManager) {
    return static_cast<int>(gameManager.Model.InventoryTypes.size());
}

}  // namespace Game::Level::Player::States
