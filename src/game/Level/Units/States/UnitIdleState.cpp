/*
 * Switches the unit's agent off and plays the idle pose for its sex with nothing carried.
 */
#include "game/Level/Units/States/UnitIdleState.h"

#include "game/Level/Units/UnitController.h"

namespace Game::Level::Units::States {

void UnitIdleState::Initialize() {
    UnitView& view = _unit->View();
    view.SetAgentEnabled(false);
    view.Idle(view.Sex(), 0);
}

}  // namespace Game::Level::Units::States
