#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/Ref.h"
#include "game/Config/RoomConfig.h"
#include "game/Level/Core/ConstructionInsideView.h"
#include "game/Level/Core/PlaceWithItemsReusableView.h"
#include "game/Level/Core/SceneRecord.h"

namespace Game::Level::Entity::Room {

// A guest room: its furniture spots, inside look, dimmed light while a guest sleeps, and the bed.
class RoomView : public Core::PlaceWithItemsReusableView {
public:
    RoomView() { _type = Domain::EntityType::Room; }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The dimmed light starts off.
    void Awake() override;

    Core::ConstructionInsideView* InsideWalls() const { return _insideWalls; }
    const Config::RoomConfig& Config() const { return _config; }
    // Where a guest lies down; the room's own position without a point.
    glm::vec3 CustomerPosition() const;
    void SetDarkLight(bool isOn);

    Engine::Scene::Ref<Core::ConstructionInsideView> _insideWalls;
    Core::SceneRecord<Config::RoomConfig> _config;
    Engine::Scene::Ref<Engine::Scene::GameObject> _lightDark;
    Engine::Scene::Ref<Engine::Scene::GameObject> _customerPosition;
};

}  // namespace Game::Level::Entity::Room
