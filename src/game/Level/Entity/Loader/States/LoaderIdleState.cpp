/*
 * Rests the loader with its agent off, while the base class keeps its spot open for upgrades and
 * the character shows its load.
 */
#include "game/Level/Entity/Loader/States/LoaderIdleState.h"

#include "game/Level/Entity/Loader/LoaderController.h"

namespace Game::Level::Entity::Loader::States {

void LoaderIdleState::Initialize() {
    LoaderUpdateState::Initialize();
    auto& unit = _loader->UnitView();
    unit.SetEuler(glm::vec3(0.0f, 180.0f, 0.0f));
    unit.Unhide();
    unit.SetAgentEnabled(false);
    unit.Idle(unit.Sex(), _loader->Inventories);
}

}  // namespace Game::Level::Entity::Loader::States
