/*
 * Binds the module's scene references by name; the reception and the guest pools are required,
 * while the receptionist pool may be left out.
 */
#include "game/Modules/ReceptionModule/ReceptionModuleView.h"

namespace Game::Modules::ReceptionModule {

void ReceptionModuleView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ReceptionModuleView>("ReceptionModuleView")
        .Required("ReceptionView", &ReceptionModuleView::ReceptionView)
        .Required("Customers", &ReceptionModuleView::Customers)
        .Field("Receptionist", &ReceptionModuleView::Receptionist);
}

}  // namespace Game::Modules::ReceptionModule
