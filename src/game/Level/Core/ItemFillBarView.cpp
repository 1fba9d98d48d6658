/*
 * Draws a spot's remaining work twice, as a ring on its floor mark and as a separate fill bar.
 * Awake makes sure the render components exist, and OnModelChanged then feeds both from the model.
 * Either may be absent, and is then skipped.
 */
#include "game/Level/Core/ItemFillBarView.h"

#include <algorithm>

#include "engine/Render/FloorMark.h"
#include "engine/Render/WorldFillBar.h"
#include "engine/Scene/GameObject.h"

namespace Game::Level::Core {

void ItemFillBarView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ItemFillBarView>("ItemFillBarView")
        .Inherit("ItemView")
        .Field("_fillBar", &ItemFillBarView::_fillBar);
}

void ItemFillBarView::Awake() {
    // The base call goes first because it adds the floor mark that the next line looks up.
    ItemView::Awake();
    if (auto* mark = Owner().GetComponent<Engine::Render::FloorMark>()) mark->SetEnabled(MarkShown(_type, 0.0f));
    if (_fillBar && !_fillBar->GetComponent<Engine::Render::WorldFillBar>())
        _fillBar->AddComponent<Engine::Render::WorldFillBar>();
}

float ItemFillBarView::FillFraction(float duration, float durationNominal) {
    // Written as a negation so that NaN is turned away along with zero and negative durations.
    if (!(durationNominal > 0.0f)) return 0.0f;
    return std::clamp(duration / durationNominal, 0.0f, 1.0f);
}

bool ItemFillBarView::MarkShown(Domain::ItemType type, float duration) {
    return type == Domain::ItemType::ReceptionDesk || duration > 0.0f;
}

void ItemFillBarView::OnModelChanged(ItemModel* model) {
    if (auto* mark = Owner().GetComponent<Engine::Render::FloorMark>()) {
        const float duration = model ? model->Duration : 0.0f;
        mark->SetEnabled(MarkShown(_type, duration));
        // With 3 of 12 seconds left this is 0.25; -1 stands for no countdown. A null model made
        // duration 0 above, so the test stops before reading it.
        mark->progress = duration > 0.0f && model->DurationNominal > 0.0f
                             ? FillFraction(model->Duration, model->DurationNominal)
                             : -1.0f;
    }
    if (!_fillBar) return;
    _fillBar->SetActive(model && model->Duration > 0.0f);
    if (auto* bar = _fillBar->GetComponent<Engine::Render::WorldFillBar>())
        bar->fraction = model ? FillFraction(model->Duration, model->DurationNominal) : 0.0f;
}

}  // namespace Game::Level::Core
