#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/Observer/BehaviourWithModel.h"
#include "game/Level/Core/ItemModel.h"
#include "game/Domain/ItemType.h"

namespace Game::Level::Core {

// The scene side of an interactive spot: its kind and where it is. Bound to the spot's model, which
// the plain spot does not draw.
class ItemView : public Game::Core::Observer::BehaviourWithModel<ItemModel> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Domain::ItemType Type() const { return _type; }
    glm::vec3 Position() const;

    Domain::ItemType _type = Domain::ItemType::None;

protected:
    void OnModelChanged(ItemModel* /*model*/) override {}
};

}  // namespace Game::Level::Core
