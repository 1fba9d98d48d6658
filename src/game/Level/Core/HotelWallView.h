#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Level/Core/ConstructionItemView.h"

namespace Game::Level::Core {

// A wall between an area and its neighbour numbered HideOnArea; it goes when that neighbour is
// bought.
class HotelWallView : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    int HideOnArea() const { return _hideOnArea; }
    ConstructionItemView* Walls() const { return _walls; }

    int _hideOnArea = 0;
    Engine::Scene::Ref<ConstructionItemView> _walls;
};

}  // namespace Game::Level::Core
