#pragma once

#include "game/Level/Core/EntityController.h"

namespace Game::Level::Entity::Reception {
class LineController;
}

namespace Game::Level::Entity::Toilet {

class ItemToiletController;

// A toilet block: a row of cabins that the guests of its area use after their stay.
class ToiletController : public Core::EntityController {
public:
    virtual bool IsPurchased() const = 0;
    // The area the block serves.
    virtual int Area() const = 0;

    // What a guest leaving its room asks of the block: the first free cabin, the block's queue, and
    // taking a cabin (none of them until blocks have cabins).
    virtual ItemToiletController* GetAvailableCabine() { return nullptr; }
    virtual Reception::LineController* Line() { return nullptr; }
    virtual void SetCabineAvailable(ItemToiletController* /*cabine*/, bool /*isAvailable*/) {}
};

}  // namespace Game::Level::Entity::Toilet
