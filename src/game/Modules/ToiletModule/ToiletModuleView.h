#pragma once

#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Level/Entity/Toilet/ToiletView.h"

namespace Game::Modules::ToiletModule {

// On the level view's object: the toilet blocks of the hotel, gathered from below it in the level's
// order when the view awakes.
class ToiletModuleView : public Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    void Awake() override;

    std::vector<Level::Entity::Toilet::ToiletView*> ToiletViews;
};

}  // namespace Game::Modules::ToiletModule
