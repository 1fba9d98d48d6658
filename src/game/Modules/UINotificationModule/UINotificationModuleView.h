#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::Modules::UINotificationModule {

// Holds the pool of floating notices (UINotificationView) on the screen canvas.
class UINotificationModuleView : public Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::Ref<Core::ComponentPoolFactory> UINotification;
};

}  // namespace Game::Modules::UINotificationModule
