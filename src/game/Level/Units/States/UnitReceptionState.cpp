/*
 * Poses the receptionist once, with its agent off and the root turned to 180 degrees.
 */
#include "game/Level/Units/States/UnitReceptionState.h"

#include "game/Level/Units/UnitController.h"

namespace Game::Level::Units::States {

void UnitReceptionState::Initialize() {
    UnitView& view = _unit->View();
    view.SetAgentEnabled(false);
    view.Reception();
    view.SetEuler({0.0f, 180.0f, 0.0f});
}

}  // namespace Game::Level::Units::States
