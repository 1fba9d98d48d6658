/*
 * Declares the state for a guest's cabin stay, with the cabin given at construction and the level
 * view injected.
 */
#pragma once

#include "game/Level/Core/LevelView.h"
#include "game/Level/Units/States/UnitState.h"

namespace Game::Level::Entity::Toilet {
class ItemToiletController;
}

namespace Game::Level::Units::States {

// Uses a toilet cabin for its stay, then leaves the hotel.
class UnitInToiletCabineState : public UnitState {
public:
    explicit UnitInToiletCabineState(Entity::Toilet::ItemToiletController* cabine);

    void Initialize() override;
    void Dispose() override;

private:
    void OnTick();

    Core::LevelView* _levelView = nullptr;
    BELLHOP_INJECT(UnitState, &UnitInToiletCabineState::_levelView)

    Entity::Toilet::ItemToiletController* _cabine;
    // Time left of the stay, filled by Initialize and lowered by OnTick.
    float _toiletDuration = 0.0f;
    // True while OnTick is subscribed.
    bool _inside = false;
};

}  // namespace Game::Level::Units::States
