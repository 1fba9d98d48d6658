/*
 * Collects the construction pieces below three scene holders and shows or hides each set as a
 * whole. Awake() fills the cached lists and the Hide and Update methods work from them, so before
 * it has run they act on empty lists. AreaPurchasedState passes the hotel level to the Update
 * methods, while the two states before a purchase hide all three sets.
 */
#include "game/Level/Entity/Area/AreaView.h"

#include "game/Level/Core/ViewCollect.h"

namespace Game::Level::Entity::Area {

using Core::ViewCollect;

void AreaView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<AreaView>("AreaView")
        .Inherit("EntityWithHudView")
        .Required("_itemBuyUpdateView", &AreaView::_itemBuyUpdateView)
        .Required("_config", &AreaView::_config)
        .Field("_floorsHolder", &AreaView::_floorsHolder)
        .Field("_hidingWallsHolder", &AreaView::_hidingWallsHolder)
        .Field("_permanentWallsHolder", &AreaView::_permanentWallsHolder);
}

void AreaView::Awake() {
    EntityWithHudView::Awake();
    _floorViews = ViewCollect::Below<Core::ConstructionItemView>(_floorsHolder);
    _hidingWallsViews = FindHidingWalls();
    _permanentWallsViews = ViewCollect::Below<Core::ConstructionItemView>(_permanentWallsHolder);
}

std::vector<Core::HotelWallView*> AreaView::FindHidingWalls() const {
    return ViewCollect::Below<Core::HotelWallView>(_hidingWallsHolder);
}

// A hiding wall is a HotelWallView, but showing and hiding works on the ConstructionItemView it
// holds, so this unwraps them; walls without one are skipped.
std::vector<Core::ConstructionItemView*> AreaView::HidingWallGroups() const {
    std::vector<Core::ConstructionItemView*> groups;
    for (auto* wall : _hidingWallsViews) {
        if (wall->Walls()) groups.push_back(wall->Walls());
    }
    return groups;
}

void AreaView::HideFloors() {
    ViewCollect::HideAll(_floorViews);
}

void AreaView::HideHidingWalls() {
    ViewCollect::HideAll(HidingWallGroups());
}

void AreaView::HidePermanentWalls() {
    ViewCollect::HideAll(_permanentWallsViews);
}

void AreaView::UpdateFloors(int lvl) {
    ViewCollect::ShowLvl(_floorViews, lvl);
}

void AreaView::UpdateHidingWalls(int lvl) {
    ViewCollect::ShowLvl(HidingWallGroups(), lvl);
}

void AreaView::UpdatePermanentWalls(int lvl) {
    ViewCollect::ShowLvl(_permanentWallsViews, lvl);
}

}  // namespace Game::Level::Entity::Area
