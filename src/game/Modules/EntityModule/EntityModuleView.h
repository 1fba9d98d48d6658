#pragma once

#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Level/Entity/Area/AreaView.h"
#include "game/Level/Entity/Cleaner/CleanerView.h"
#include "game/Level/Entity/Elevator/ElevatorView.h"
#include "game/Level/Entity/Room/RoomView.h"
#include "game/Level/Entity/Toilet/ToiletView.h"
#include "game/Level/Entity/Utility/UtilityView.h"

namespace Game::Modules::EntityModule {

// On the level view's object: the entity views of the hotel, gathered from below it in the level's
// order when the view awakes.
class EntityModuleView : public Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    void Awake() override;

    std::vector<Level::Entity::Area::AreaView*> AreaViews;
    std::vector<Level::Entity::Room::RoomView*> RoomViews;
    std::vector<Level::Entity::Cleaner::CleanerView*> CleanerViews;
    std::vector<Level::Entity::Toilet::ToiletView*> ToiletViews;
    // The first one below the object; none if the hotel has no store.
    Level::Entity::Utility::UtilityView* UtilityView = nullptr;
    std::vector<Level::Entity::Elevator::ElevatorView*> ElevatorViews;
};

}  // namespace Game::Modules::EntityModule
