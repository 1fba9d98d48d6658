#pragma once

#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Level/Entity/Reception/ReceptionView.h"

namespace Game::Modules::ReceptionModule {

// What the reception module works with: the reception, one pool per guest look and the pool of
// receptionists.
class ReceptionModuleView : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::Ref<Level::Entity::Reception::ReceptionView> ReceptionView;
    std::vector<Engine::Scene::Ref<Game::Core::ComponentPoolFactory>> Customers;
    Engine::Scene::Ref<Game::Core::ComponentPoolFactory> Receptionist;
};

}  // namespace Game::Modules::ReceptionModule
