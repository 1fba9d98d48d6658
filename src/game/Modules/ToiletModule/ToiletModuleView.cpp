/*
 * Collects the toilet views below the owner on Awake, emptying the list first so that a repeat
 * leaves no doubles.
 */
#include "game/Modules/ToiletModule/ToiletModuleView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Modules::ToiletModule {

void ToiletModuleView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ToiletModuleView>("ToiletModuleView");
}

void ToiletModuleView::Awake() {
    ToiletViews.clear();
    Owner().GetComponentsInChildren(ToiletViews);
}

}  // namespace Game::Modules::ToiletModule
