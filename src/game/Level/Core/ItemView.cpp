#include "game/Level/Core/ItemView.h"

#include "engine/Render/FloorMark.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace Game::Level::Core {

void ItemView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ItemView>("ItemView").Field("_type", &ItemView::_type);
}

void ItemView::Awake() {
    using Domain::ItemType;
    if (_type == ItemType::CashPile || _type == ItemType::None) return;
    // Off until the kind of spot shows it (the timed spots do, while they wait for the player).
    if (!Owner().GetComponent<Engine::Render::FloorMark>())
        Owner().AddComponent<Engine::Render::FloorMark>().SetEnabled(false);
}

glm::vec3 ItemView::Position() const {
    return GetTransform().Position();
}

}  // namespace Game::Level::Core
