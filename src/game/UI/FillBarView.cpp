/*
 * Ties the bar's three references to the names that scene data uses for them.
 */
#include "game/UI/FillBarView.h"

namespace Game::UI {

void FillBarView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<FillBarView>("FillBarView")
        .Field("_holder", &FillBarView::_holder)
        .Field("_marker", &FillBarView::_marker)
        .Field("_fillImage", &FillBarView::_fillImage);
}

}  // namespace Game::UI
