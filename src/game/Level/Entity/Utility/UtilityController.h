#pragma once

#include "game/Level/Core/EntityController.h"

namespace Game::Level::Entity::Utility {

// The supply store, where toilet paper and soda cans are picked up.
class UtilityController : public Core::EntityController {};

}  // namespace Game::Level::Entity::Utility
