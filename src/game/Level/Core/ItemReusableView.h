#pragma once

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ConstructionItemView.h"
#include "game/Level/Core/ItemFillBarView.h"

namespace Game::Level::Core {

// A spot with two looks, clean (available) and used, each a set of alternative meshes.
class ItemReusableView : public ItemFillBarView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    ConstructionItemView* Available() const { return _available; }
    ConstructionItemView* Used() const { return _used; }

    // Shows mesh `visualIndex` of the clean look and hides the used look, or the reverse.
    void SetVisual(bool isAvailable, int visualIndex);

    Engine::Scene::Ref<ConstructionItemView> _available;
    Engine::Scene::Ref<ConstructionItemView> _used;
};

}  // namespace Game::Level::Core
