/*
 * Binds the preview rig's two required scene references by name and gives the spawn spot as a
 * transform, or null while no object is set.
 */
#include "game/UI/Hud/PlayersHud/RawCameraView.h"

#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud::PlayersHud {

void RawCameraView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<RawCameraView>("RawCameraView")
        .Required("_spawnPlace", &RawCameraView::_spawnPlace)
        .Required("_camera", &RawCameraView::_camera);
}

Engine::Scene::Transform* RawCameraView::SpawnPlace() const {
    return _spawnPlace ? &_spawnPlace->GetTransform() : nullptr;
}

}  // namespace Game::UI::Hud::PlayersHud
