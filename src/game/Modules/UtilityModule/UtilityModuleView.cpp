/*
 * Gathers what the supply module needs from the scene: Awake looks below its own object for
 * loaders and the store, then maps each supply kind to its pool.
 */
#include "game/Modules/UtilityModule/UtilityModuleView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Modules::UtilityModule {

using Domain::InventoryType;

void UtilityModuleView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<UtilityModuleView>("UtilityModuleView")
        .Field("_toiletPaperPool", &UtilityModuleView::_toiletPaperPool)
        .Field("_sadaCanPool", &UtilityModuleView::_sadaCanPool);
}

void UtilityModuleView::Awake() {
    const auto& owner = Owner();
    LoaderViews.clear();
    owner.GetComponentsInChildren(LoaderViews);
    UtilityView = owner.GetComponentInChildren<Level::Entity::Utility::UtilityView>();
    InventoryMap.clear();
    // An unset pool gets no entry at all, so look kinds up with find; operator[] would insert a
    // null pool.
    if (_toiletPaperPool) InventoryMap[InventoryType::ToiletPaper] = _toiletPaperPool.Get();
    if (_sadaCanPool) InventoryMap[InventoryType::SodaCan] = _sadaCanPool.Get();
}

}  // namespace Game::Modules::UtilityModule
