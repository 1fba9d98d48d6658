/*
 * Poses the character with its load, then reports the arrival last, since a listener may send the
 * loader on at once.
 */
#include "game/Level/Entity/Loader/States/LoaderArrivedToUtilityState.h"

#include "game/Level/Entity/Loader/LoaderController.h"

namespace Game::Level::Entity::Loader::States {

void LoaderArrivedToUtilityState::Initialize() {
    auto& unit = _loader->UnitView();
    unit.Idle(unit.Sex(), _loader->Inventories);
    _loader->FireStaffArrivedToUtility();
}

}  // namespace Game::Level::Entity::Loader::States
