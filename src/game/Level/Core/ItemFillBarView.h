#pragma once

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ItemView.h"

namespace Game::Level::Core {

// A spot with a fill bar that shows how much of the work on it is left.
class ItemFillBarView : public ItemView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::GameObject* FillBar() const { return _fillBar; }

    // The object of the bar (holder, marker and fill image); shown exactly while work is left.
    Engine::Scene::Ref<Engine::Scene::GameObject> _fillBar;

protected:
    void OnModelChanged(ItemModel* model) override;
};

}  // namespace Game::Level::Core
