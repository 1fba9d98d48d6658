#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Config/PlayerConfig/UnitSexType.h"
#include "game/Core/Observer/BehaviourWithModel.h"
#include "game/Level/Player/PlayerModel.h"

namespace Game::Level::Player {

// The player's character in the level, bound to the chosen character's model: the body follows the
// model, flying cash aims at the aim point, carried supplies stack on the inventory holder.
class PlayerView : public Game::Core::Observer::BehaviourWithModel<PlayerModel> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    glm::vec3 AimPosition() const;
    Engine::Scene::Transform* InventoryHolder() const;
    // The type name of the player's current state, for inspection.
    const std::string& CurrentState() const { return _currentState; }
    void SetCurrentState(std::string name) { _currentState = std::move(name); }
    const std::string& BodyMesh() const { return _bodyMesh; }

    // Animation and navigation of the character.
    void Idle(Config::PlayerConfig::UnitSexType sex, int inventories);
    void Walk(int inventories);
    void PlayIdleFrom(float timeValue);
    const std::string& Animation() const { return _animation; }
    void SetNavigationEnabled(bool enabled) { _navigationEnabled = enabled; }
    bool IsNavigationEnabled() const { return _navigationEnabled; }
    // Moves a directly steered character, kept on the floor while navigation is on.
    void Move(const glm::vec3& delta);

    Engine::Scene::Ref<Engine::Scene::GameObject> _aimTransform;
    Engine::Scene::Ref<Engine::Scene::GameObject> _inventoryHolder;

protected:
    void OnModelChanged(PlayerModel* model) override;

private:
    std::string _currentState;
    std::string _bodyMesh;
    std::string _animation;
    bool _navigationEnabled = false;
};

}  // namespace Game::Level::Player
