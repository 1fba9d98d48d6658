/*
 * Fills the entity lists from the scene tree below the owner: Register makes the component known
 * by name, and Awake does the gathering.
 */
#include "game/Modules/EntityModule/EntityModuleView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Modules::EntityModule {

void EntityModuleView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<EntityModuleView>("EntityModuleView");
}

void EntityModuleView::Awake() {
    const auto& owner = Owner();
    // Each list is emptied first, so a second Awake does not add to the views of an earlier one.
    AreaViews.clear();
    RoomViews.clear();
    CleanerViews.clear();
    ToiletViews.clear();
    ElevatorViews.clear();
    owner.GetComponentsInChildren(AreaViews);
    owner.GetComponentsInChildren(RoomViews);
    owner.GetComponentsInChildren(CleanerViews);
    owner.GetComponentsInChildren(ToiletViews);
    owner.GetComponentsInChildren(ElevatorViews);
    UtilityView = owner.GetComponentInChildren<Level::Entity::Utility::UtilityView>();
}

}  // namespace Game::Modules::EntityModule
