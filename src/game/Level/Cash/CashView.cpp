/*
 * Shows a pack's trail and animates its picture from the flight progress that the flight states
 * pass in each tick.
 */
#include "game/Level/Cash/CashView.h"

#include <algorithm>

#include "engine/Render/Bills.h"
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

void CashView::ShowFlight(float t, float height) {
    if (!_rotationNode) return;
    t = std::clamp(t, 0.0f, 1.0f);
    Engine::Scene::Transform& node = _rotationNode->GetTransform();
    // The parabola is 0 at both ends and 1 at t = 0.5; at t = 0.25 the picture stands at 0.75 of
    // the height. At t = 1 it is back on the pack after a full turn.
    node.SetLocalPosition({0.0f, 4.0f * t * (1.0f - t) * height, 0.0f});
    node.SetLocalEulerAngles({0.0f, 360.0f * t, 0.0f});
    if (auto* bills = _rotationNode->GetComponent<Engine::Render::Bills>()) bills->flying = t < 1.0f;
}

Engine::Scene::Transform* CashView::Rotation() const {
    // Without a rotation node the pack's own transform stands in, so the result is never null.
    return _rotationNode ? &_rotationNode->GetTransform() : &GetTransform();
}

}  // namespace Game::Level::Cash
