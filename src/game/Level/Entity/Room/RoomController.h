#pragma once

#include "game/Level/Core/EntityController.h"

namespace Game::Level::Entity::Room {

// A room of the hotel: where guests sleep.
class RoomController : public Core::EntityController {
public:
    // True while the room waits for a guest and is not reserved.
    virtual bool IsAvailable() const = 0;
};

}  // namespace Game::Level::Entity::Room
