/*
 * Keeps the visible side of the character: the current body and animation names, its position, and
 * the points where cash aims and supplies stack. The animation calls only store a name, which
 * Animation() reads back.
 */
#include "game/Level/Player/PlayerView.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace Game::Level::Player {

void PlayerView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlayerView>("PlayerView")
        .Field("_aimTransform", &PlayerView::_aimTransform)
        .Field("_inventoryHolder", &PlayerView::_inventoryHolder);
}

glm::vec3 PlayerView::AimPosition() const {
    return _aimTransform ? _aimTransform->GetTransform().Position() : GetTransform().Position();
}

Engine::Scene::Transform* PlayerView::InventoryHolder() const {
    // Without a holder the stack starts at the character's own transform, so callers get a valid
    // pointer either way.
    return _inventoryHolder ? &_inventoryHolder->GetTransform() : &GetTransform();
}

void PlayerView::Idle(Config::PlayerConfig::UnitSexType sex, int /*inventories*/) {
    // Only Female has an idle animation of its own; other values share the plain one.
    _animation = sex == Config::PlayerConfig::UnitSexType::Female ? "IdleFemale" : "Idle";
}

void PlayerView::Walk(int /*inventories*/) {
    _animation = "Walk";
}

void PlayerView::PlayIdleFrom(float /*timeValue*/) {
    _animation = "Idle";
}

void PlayerView::Move(const glm::vec3& delta) {
    GetTransform().SetPosition(GetTransform().Position() + delta);
}

void PlayerView::OnModelChanged(PlayerModel* model) {
    // A null model, as on unbinding, leaves the last body name in place.
    if (model) _bodyMesh = model->BodyMesh;
}

}  // namespace Game::Level::Player
