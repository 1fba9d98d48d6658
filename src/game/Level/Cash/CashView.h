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

    Engine::Scene::Ref<Engine::Scene::GameObject> _goTrail;
    Engine::Scene::Ref<Engine::Scene::GameObject> _rotationNode;
};

}  // namespace Game::Level::Cash
