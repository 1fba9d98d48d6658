#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Config/PlayerConfig/UnitSexType.h"
#include "game/Core/Observer/BehaviourWithModel.h"
#include "game/Core/Observer/Observable.h"
#include "game/Level/Units/AnimationType.h"

namespace Engine::Animation {
class Animator;
}
namespace Engine::Navigation {
class NavAgent;
}
namespace Engine::Scene {
class Transform;
}

namespace Game::Level::Units {

using UnitSexType = Config::PlayerConfig::UnitSexType;

// The look of a walking character: its body, animation and navigation agent. Controllers drive it;
// it decides nothing. It can be bound to the character's model (the player's view redraws from
// it); the plain view ignores model changes.
class UnitView : public Game::Core::Observer::BehaviourWithModel<Game::Core::Observer::Observable> {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The body: a child of the root, or the root itself when the scene names none.
    Engine::Scene::Transform& LocalTransform() const;
    // The scene's animator, else the one on the character's root; none without either.
    Engine::Animation::Animator* Animator() const;
    // The scene's agent, else the one on the character's root; none without either.
    Engine::Navigation::NavAgent* NavAgent() const;
    UnitSexType Sex() const { return _sex; }
    AnimationType CurrentType() const { return _currentType; }
    float TimeValue() const { return _timeValue; }

    // The pool (look) the view was taken from.
    int Index = 0;

    // Plays the state named after `animationType` on layer 0, `timeValue` seconds into it.
    void PlayAnimation(AnimationType animationType, float timeValue);
    // The carrying pose (layer 1) is on while anything is carried.
    void SetLayerWeight(int inventories);

    // These start at a random time in [0, 1] s so that neighbours are out of step.
    void Idle(UnitSexType sex, int inventories);
    void Walk(int inventories);
    void PlayIdleAnimation(UnitSexType sex);
    void PlayWalkAnimation();
    void Sleep();
    void Reception();
    void Service(AnimationType animationType);
    void Clean();
    void Throw();
    float GetRandomTime();

    // Replays the last animation from the time it was started at.
    void UpdateCurrentAnimation(int inventories);

    void Hide();
    void Unhide();

    // The root's world placement.
    glm::vec3 Position() const;
    // Puts the character there; an agent that walks is put on the floor nearest the point.
    void SetPosition(const glm::vec3& position);
    glm::vec3 Euler() const;
    void SetEuler(const glm::vec3& degrees);

    // Switches the navigation agent on or off; nothing without an agent.
    void SetAgentEnabled(bool enabled);
    // Whether the player is kept out of this character's body (off while it lies away from where
    // it stands).
    void SetSolid(bool solid);
    // Sends the agent (switched on) toward `position`; answers whether it walks.
    bool SetDestination(const glm::vec3& position);
    void SetSpeed(float unitsPerSecond);

    Engine::Scene::Ref<Engine::Scene::GameObject> _localTransform;
    Engine::Scene::Ref<Engine::Animation::Animator> _animator;
    Engine::Scene::Ref<Engine::Navigation::NavAgent> _navAgent;
    UnitSexType _sex = UnitSexType::Male;

    // Tells the renderer which child of the body is which limb (see Engine::Render::Figure).
    void Awake() override;

protected:
    void OnModelChanged(Game::Core::Observer::Observable* /*model*/) override {}

private:
    AnimationType _currentType = AnimationType::Idle;
    float _timeValue = 0.0f;
};

}  // namespace Game::Level::Units
