#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/Ref.h"
#include "game/Config/ElevatorConfig.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/PlaceWithWallsView.h"
#include "game/Level/Core/SceneRecord.h"

namespace Game::Level::Entity::Elevator {

// The elevator to the next hotel: the spot inside that opens the hotels list and two sliding doors.
class ElevatorView final : public Core::PlaceWithWallsView {
public:
    ElevatorView() { _type = Domain::EntityType::Elevator; }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    static constexpr float _doorOpenXposition = 0.85f;

    // Takes the doors' closed positions as placed in the scene.
    void Awake() override;

    const Config::ElevatorConfig& Config() const { return _config; }
    Core::ItemView* ShowHudItemView() const { return _showHudItemView; }

    void CloseDoor();
    void OpenDoor();

    Core::SceneRecord<Config::ElevatorConfig> _config;
    Engine::Scene::Ref<Core::ItemView> _showHudItemView;
    Engine::Scene::Ref<Engine::Scene::GameObject> _leftDoor;
    Engine::Scene::Ref<Engine::Scene::GameObject> _rightDoor;

private:
    void PlaceDoors(float leftX, float rightX);

    glm::vec3 _leftDoorClosePosition{0.0f};
    glm::vec3 _rightDoorClosePosition{0.0f};
};

}  // namespace Game::Level::Entity::Elevator
