#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::Level::Cash {

// One pack of bills, lent by the cash module's pool. The flights move only its position.
class CashView : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    void ShowTrail();
    void HideTrail();
    Engine::Scene::Transform* Rotation() const;
    // Where a flight is, from 0 at its start to 1 at its end: the pack's picture (the rotation
    // node) rises over its path in an arc `height` high at the middle and turns once. Only the
    // picture moves; the pack itself keeps the straight path. The picture's Engine::Render::Bills
    // say flying until t reaches 1. Nothing without a rotation node.
    void ShowFlight(float t, float height);

    Engine::Scene::Ref<Engine::Scene::GameObject> _goTrail;
    Engine::Scene::Ref<Engine::Scene::GameObject> _rotationNode;
};

}  // namespace Game::Level::Cash
