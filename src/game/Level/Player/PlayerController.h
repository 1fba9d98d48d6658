#pragma once

#include "engine/Scene/Transform.h"

namespace Game::Level::Player {

// The character the user steers. The searches of the game manager measure from its position.
class PlayerController {
public:
    // `transform` is the player's object in the level; it must outlive the controller.
    explicit PlayerController(Engine::Scene::Transform* transform);
    virtual ~PlayerController() = default;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    virtual void Dispose() {}

    Engine::Scene::Transform* Transform() const { return _transform; }

private:
    Engine::Scene::Transform* _transform;
};

}  // namespace Game::Level::Player
