#pragma once

#include "engine/Scene/Ref.h"
#include "game/Level/Core/EntityWithHudView.h"
#include "game/Level/Core/ItemView.h"

namespace Game::Level::Core {

// A place that is bought or upgraded on a spot and whose meshes appear once it is bought.
class PlaceView : public EntityWithHudView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    ItemView* ItemBuyUpdateView() const { return _itemBuyUpdateView; }
    Engine::Scene::GameObject* MeshesHolder() const { return _meshesHolder; }

    Engine::Scene::Ref<ItemView> _itemBuyUpdateView;
    Engine::Scene::Ref<Engine::Scene::GameObject> _meshesHolder;
};

}  // namespace Game::Level::Core
