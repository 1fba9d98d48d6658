#pragma once

#include "game/Level/Core/EntityController.h"

namespace Game::Level::Entity::Toilet {

// A toilet block: a row of cabins that the guests of its area use after their stay.
class ToiletController : public Core::EntityController {
public:
    virtual bool IsPurchased() const = 0;
    // The area the block serves.
    virtual int Area() const = 0;
};

}  // namespace Game::Level::Entity::Toilet
