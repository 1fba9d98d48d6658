#pragma once

#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::Level::Units {

// Gives a character model one of its alternative looks at random when it starts: the looks are
// the inactive meshes in `units`, each with the animation rig of the same position in `unitsAvatar`.
class UnitLookStart : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The look chosen at start; -1 before start or when the lists were unusable.
    int ChosenLook() const { return _chosen; }

    // The animator and the rigs are plain objects until the animation component exists; the chosen
    // rig is then handed to the animator.
    Engine::Scene::Ref<Engine::Scene::GameObject> animator;
    std::vector<Engine::Scene::Ref<Engine::Scene::GameObject>> units;
    std::vector<Engine::Scene::Ref<Engine::Scene::GameObject>> unitsAvatar;

protected:
    void OnStart() override;

private:
    int _chosen = -1;
};

}  // namespace Game::Level::Units
