/*
 * Shows a health record as a coloured, partly filled bar with a number, and hides the bar when it
 * has nothing to tell.
 */
#include "game/UI/Hud/HealthBarView.h"

#include <string>

#include "engine/Scene/GameObject.h"

namespace Game::UI::Hud {

void HealthBarView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<HealthBarView>("HealthBarView")
        .Field("_fillImage", &HealthBarView::_fillImage)
        .Field("_healthText", &HealthBarView::_healthText)
        .Field("_holder", &HealthBarView::_holder);
}

// The colour is set here alone; OnModelChanged leaves it as it is.
void HealthBarView::OnApplyModel(HealthBarModel* model) {
    if (model && _fillImage) _fillImage->SetColor(model->HealthBarColor);
}

void HealthBarView::OnModelChanged(HealthBarModel* model) {
    if (!model) return;
    // Both bounds are strict: 30 of 100 shows the holder, while 0 or 100 of 100 hides it.
    if (_holder) _holder->SetActive(model->Health > 0 && model->Health < model->HealthNominal);
    // A zero full value would divide by zero, so the fill then keeps its last amount.
    if (_fillImage && model->HealthNominal != 0)
        _fillImage->SetFillAmount(static_cast<float>(model->Health) /
                                  static_cast<float>(model->HealthNominal));
    if (_healthText) _healthText->SetText(std::to_string(model->Health));
}

}  // namespace Game::UI::Hud
