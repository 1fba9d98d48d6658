#pragma once

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ItemView.h"

namespace Game::Level::Core {

// A spot with a fill bar that shows how much of the work on it is left.
class ItemFillBarView : public ItemView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::GameObject* FillBar() const { return _fillBar; }

    // The part of the work left for a model's Duration and DurationNominal (0 to 1; 0 when the
    // full duration is not known).
    static float FillFraction(float duration, float durationNominal);

    // The object of the bar (holder, marker and fill image); shown exactly while work is left.
    Engine::Scene::Ref<Engine::Scene::GameObject> _fillBar;

    // Puts the bar's render data (Engine::Render::WorldFillBar) on the bar's object.
    void Awake() override;
    // The desk is always marked; other timed spots (furniture to clean, cabins to refill) only
    // while work is left on them, with the countdown round the mark.
    static bool MarkShown(Domain::ItemType type, float duration);

protected:
    void OnModelChanged(ItemModel* model) override;
};

}  // namespace Game::Level::Core
