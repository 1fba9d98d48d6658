/*
 * Moves the character to the showcase spot with navigation off and puts it back on exit, so the
 * old position must be read before the new one is set. Idle gets a count of 0 whatever the player
 * carries.
 */
#include "game/Level/Player/States/PlayerSelectionState.h"

#include "engine/Scene/Transform.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"

namespace Game::Level::Player::States {

void PlayerSelectionState::Initialize() {
    Engine::Scene::Transform& transform = *_player->Transform();
    _positionCached = transform.Position();
    _player->View().SetNavigationEnabled(false);
    transform.SetPosition(_position);
    transform.SetEulerAngles({0.0f, 170.0f, 0.0f});
    _player->View().Idle(_player->Model().Sex, 0);
}

void PlayerSelectionState::Dispose() {
    _player->Transform()->SetPosition(_positionCached);
}

}  // namespace Game::Level::Player::States
