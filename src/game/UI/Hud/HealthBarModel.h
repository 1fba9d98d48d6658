#pragma once

#include <glm/glm.hpp>

#include "game/Core/Observer/Observable.h"

namespace Game::UI::Hud {

// What a health bar shows: the current and the full value, and the bar's colour.
class HealthBarModel : public Game::Core::Observer::Observable {
public:
    int Health = 0;
    int HealthNominal = 0;
    glm::vec4 HealthBarColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Game::UI::Hud
