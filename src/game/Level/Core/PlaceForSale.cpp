/*
 * Stateless helpers that give a place its for-sale look, find where its sign stands and turn the
 * camera to a bought object. The sign and the meshes holder are optional, so a place without them
 * still opens its spot.
 */
#include "game/Level/Core/PlaceForSale.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Camera/CameraController.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Core/PlaceWithWallsView.h"
#include "game/UI/GameView.h"

namespace Game::Level::Core {

void PlaceForSale::Show(PlaceWithWallsView& view, ItemController& spot, int lvl) {
    // Open, so that the player's stay puts the spot back into the registry on leaving.
    spot.Model().Duration = 1.0f;
    if (auto* hud = view.HudView()) {
        hud->Owner().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(false);
    // The purchased walls are hidden as a whole before the other set is switched to lvl, so the
    // two sets do not stand together.
    view.HideWallsPurchasedState();
    view.UpdateWallsHiddenState(lvl);
}

glm::vec3 PlaceForSale::SignPosition(const EntityWithHudView& view) {
    return view.HudView() ? view.HudView()->GetTransform().Position() : view.GetTransform().Position();
}

void PlaceForSale::FocusCamera(const UI::GameView* gameView, Engine::Scene::Transform* target) {
    if (gameView == nullptr || !gameView->_cameraController) return;
    // The field refers to an object, so the controller is looked up on it; without one the camera
    // keeps its target and zoom.
    auto* camera = gameView->_cameraController->GetComponent<Camera::CameraController>();
    if (camera == nullptr) return;
    camera->SetTarget(target);
    camera->ZoomIn(true);
}

}  // namespace Game::Level::Core
