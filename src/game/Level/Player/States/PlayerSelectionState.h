#pragma once

#include <glm/glm.hpp>

#include "game/Level/Player/States/PlayerState.h"

namespace Game::Level::Player::States {

// Shown on the character-selection screen: the character stands on the showcase spot and goes
// back where it was when the screen closes.
class PlayerSelectionState : public PlayerState {
public:
    explicit PlayerSelectionState(glm::vec3 position) : _position(position) {}

    void Initialize() override;
    void Dispose() override;

private:
    glm::vec3 _position;
    glm::vec3 _positionCached{0.0f};
};

}  // namespace Game::Level::Player::States
