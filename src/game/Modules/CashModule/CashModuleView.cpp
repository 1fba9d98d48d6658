/*
 * Makes the pack pool available to scenes by name, with ComponentPoolFactory as its parent.
 */
#include "game/Modules/CashModule/CashModuleView.h"

namespace Game::Modules::CashModule {

void CashModuleView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<CashModuleView>("CashModuleView").Inherit("ComponentPoolFactory");
}

}  // namespace Game::Modules::CashModule
