/*
 * Switches a pack's trail and picks the transform that carries its rotation. Both scene references
 * may be unset: the trail calls then do nothing, and the pack's own transform is used for
 * rotation.
 */
#include "game/Level/Cash/CashView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Level::Cash {

void CashView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<CashView>("CashView")
        .Field("_goTrail", &CashView::_goTrail)
        .Field("_rotationNode", &CashView::_rotationNode);
}

void CashView::ShowTrail() {
    if (_goTrail) _goTrail->SetActive(true);
}

void CashView::HideTrail() {
    if (_goTrail) _goTrail->SetActive(false);
}

Engine::Scene::Transform* CashView::Rotation() const {
    return _rotationNode ? &_rotationNode->GetTransform() : &GetTransform();
}

}  // namespace Game::Level::Cash
