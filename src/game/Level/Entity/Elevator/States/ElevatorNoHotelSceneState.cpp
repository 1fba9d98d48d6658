/*
 * Hides the elevator's HUD, meshes and walls on entry and subscribes to nothing there, so no
 * purchase or level change leads out of this state.
 */
#include "game/Level/Entity/Elevator/States/ElevatorNoHotelSceneState.h"

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"

namespace Game::Level::Entity::Elevator::States {

void ElevatorNoHotelSceneState::Initialize() {
    auto& view = _elevator->View();
    if (auto* hud = view.HudView()) hud->Owner().SetActive(false);
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(false);
    view.HideWallsPurchasedState();
    view.HideWallsHiddenState();
}

}  // namespace Game::Level::Entity::Elevator::States
