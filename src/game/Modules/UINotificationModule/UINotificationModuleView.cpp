/*
 * Registers the view with its notice pool as a required reference, which the module's Pool()
 * checks again on use.
 */
#include "game/Modules/UINotificationModule/UINotificationModuleView.h"

namespace Game::Modules::UINotificationModule {

void UINotificationModuleView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<UINotificationModuleView>("UINotificationModuleView")
        .Required("UINotification", &UINotificationModuleView::UINotification);
}

}  // namespace Game::Modules::UINotificationModule
