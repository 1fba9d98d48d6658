/*
 * Registers the view with the scene's component registry under its class name, with `_arrow` as a
 * required reference.
 */
#include "game/Modules/GuideModule/GuideModuleView.h"

namespace Game::Modules::GuideModule {

void GuideModuleView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<GuideModuleView>("GuideModuleView").Required("_arrow", &GuideModuleView::_arrow);
}

}  // namespace Game::Modules::GuideModule
