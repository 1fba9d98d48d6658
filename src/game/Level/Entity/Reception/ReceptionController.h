#pragma once

#include "game/Level/Core/EntityController.h"

namespace Game::Level::Entity::Reception {

// The reception: desks where the queue is checked in.
class ReceptionController : public Core::EntityController {};

}  // namespace Game::Level::Entity::Reception
