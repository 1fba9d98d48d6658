#pragma once

#include "game/Level/Units/States/UnitWalkState.h"

namespace Game::Level::Core {
class ItemController;
}
namespace Game::Level::Entity::Toilet {
class ToiletController;
class ItemToiletController;
}  // namespace Game::Level::Entity::Toilet

namespace Game::Level::Units::States {

// Walks the guest to a free cabin, which it takes at once; the door opens as the guest comes near.
class UnitWalkToCabineState : public UnitWalkState {
public:
    static constexpr float _openDoorDistance = 2.0f;

    // `item` must be a cabin of `toilet`.
    UnitWalkToCabineState(Entity::Toilet::ToiletController* toilet, Core::ItemController* item);

    void Initialize() override;
    void Dispose() override;

protected:
    void OnReachDistance() override;

private:
    void OnDoorTick();

    Entity::Toilet::ToiletController* _toilet;
    Entity::Toilet::ItemToiletController* _cabine;
    bool _waitingForDoor = false;
};

}  // namespace Game::Level::Units::States
