#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Level/Player/PlayerModel.h"
#include "game/Level/Units/UnitStaffView.h"

namespace Game::Level::Player {

// The player's character in the level, bound to the chosen character's model: the body follows the
// model, flying cash aims at the aim point, carried supplies stack on the inventory holder.
class PlayerView : public Units::UnitStaffView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    glm::vec3 AimPosition() const;
    // The type name of the player's current state, for inspection.
    const std::string& CurrentState() const { return _currentState; }
    void SetCurrentState(std::string name) { _currentState = std::move(name); }
    // The body the character is drawn with.
    const std::string& BodyMesh() const { return _bodyMesh; }

    // Moves a directly steered character; the navigation agent keeps it on the floor and out of
    // the other characters.
    void Move(const glm::vec3& delta);

    // The player's figure is kept clear of the signs over the world.
    void Awake() override;

    Engine::Scene::Ref<Engine::Scene::GameObject> _aimTransform;

    // Where the looks of the characters are kept: "Prefabs/Bodies/" + the body's name.
    static constexpr const char* kBodiesFolder = "Prefabs/Bodies/";

protected:
    void OnModelChanged(Game::Core::Observer::Observable* model) override;

private:
    // Dresses the body object in the named look; a look that cannot be read leaves the body as it is.
    void ShowBody(const std::string& name);

    std::string _currentState;
    std::string _bodyMesh;
    std::string _shownBody;
    std::map<std::string, std::unique_ptr<Engine::Scene::GameObject>> _bodies;
};

}  // namespace Game::Level::Player
