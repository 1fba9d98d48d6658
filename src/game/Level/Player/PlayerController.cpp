#include "game/Level/Player/PlayerController.h"

#include <stdexcept>

namespace Game::Level::Player {

PlayerController::PlayerController(Engine::Scene::Transform* transform) : _transform(transform) {
    if (transform == nullptr) throw std::invalid_argument("the player needs a transform");
}

}  // namespace Game::Level::Player
