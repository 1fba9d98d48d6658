#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::Modules::GuideModule {

// Holds the arrow object that shows a new player the next useful spot; the object carries an
// Engine::Render::GuideArrow, added when the scene gives none.
class GuideModuleView : public Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::Ref<Engine::Scene::GameObject> _arrow;
};

}  // namespace Game::Modules::GuideModule
