/*
 * Binds the store's scene fields by name and switches the pieces that stand in for the store while
 * it is hidden. Awake gathers those pieces from below their holder, so hiding or updating them
 * earlier works on an empty list.
 */
#include "game/Level/Entity/Utility/UtilityView.h"

#include "game/Level/Core/ViewCollect.h"

namespace Game::Level::Entity::Utility {

using Core::ViewCollect;

void UtilityView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<UtilityView>("UtilityView")
        .Inherit("EntityView")
        .Field("_sign", &UtilityView::_sign)
        .Field("_items", &UtilityView::_items)
        .Required("_config", &UtilityView::_config)
        .Field("_meshesHolder", &UtilityView::_meshesHolder)
        .Field("_outsideWalls", &UtilityView::_outsideWalls)
        .Field("_wallsHiddenStateHolder", &UtilityView::_wallsHiddenStateHolder);
}

void UtilityView::Awake() {
    EntityView::Awake();
    // Pieces put under the holder after this point are not in the list.
    _wallsHiddenState = ViewCollect::Below<Core::ConstructionItemView>(_wallsHiddenStateHolder);
}

void UtilityView::HideWallsHiddenState() {
    ViewCollect::HideAll(_wallsHiddenState);
}

void UtilityView::UpdateWallsHiddenState(int lvl) {
    ViewCollect::ShowLvl(_wallsHiddenState, lvl);
}

}  // namespace Game::Level::Entity::Utility
