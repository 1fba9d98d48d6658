#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/Core/Observer/OneListener.h"
#include "game/Level/Core/ItemModel.h"
#include "game/Domain/ItemType.h"

namespace Engine::Scene {
class Transform;
}

namespace Game::Level::Core {

class ItemView;

// An interactive spot: a position with a radius that the player or staff stand on.
class ItemController {
public:
    // `transform` is the spot's position in the level; it must outlive the spot.
    ItemController(Engine::Scene::Transform* transform, float radius, Domain::ItemType type);
    // The spot of a scene view, of the view's type. A place without that view is a scene fault:
    // throws std::logic_error naming `owner` and `what` ("room Hotel1Room3 has no buy spot").
    static std::unique_ptr<ItemController> ForView(const ItemView* view, float radius,
                                                   const std::string& owner, const char* what);
    virtual ~ItemController() = default;
    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    Engine::Scene::Transform* Transform() const { return _transform; }
    float Radius() const { return _radius; }
    Domain::ItemType Type() const { return _type; }
    ItemModel& Model() { return _model; }
    const ItemModel& Model() const { return _model; }

    // Each raises its event with this spot.
    virtual void FireItemFinished();
    virtual void FirePlayerOnItem();
    void FireUnitLeftToiletCabine();

    // One payment step out of `cash`: all of it when it is below the step, else the step.
    static std::int64_t GetAmount(std::int64_t cash);

    // Raised once per frame while the player stands on a BuyUpdate spot.
    Game::Core::Observer::OneListener<ItemController*> PLAYER_ON_ITEM;
    // Raised when a timed stay on the spot ends.
    Game::Core::Observer::OneListener<ItemController*> ITEM_FINISHED;
    // Raised by a toilet cabin when its guest leaves.
    Game::Core::Observer::OneListener<ItemController*> UNIT_LEFT_TOILET_CABINE;

    int Area = 0;

private:
    static constexpr int _amountDefault = 10;

    ItemModel _model;
    Engine::Scene::Transform* _transform;
    float _radius;
    Domain::ItemType _type;
};

}  // namespace Game::Level::Core
