#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Navigation {

class NavigationSystem;

// Walks its object over the navmesh of the runtime's NavigationSystem.
//
// While enabled (and its object active) the agent stands on the mesh, in the crowd: other agents
// steer around it and it steers around them. Each frame the navigation writes the agent's position
// into its object's world position, at the height of the floor. A disabled agent leaves the crowd,
// forgets its destination and leaves its object alone.
//
// Two ways to move:
// - SetDestination: the crowd walks the agent there at `speed`, turning the object to face where
//   it walks (at `angularSpeed`). Within 0.05 of the destination (or within `stoppingDistance` when
//   that is larger) it stops and HasArrived() answers true.
// - Move(delta): slides the agent over the floor, along walls, never off the mesh (a character
//   stepping exactly onto its spot). Writing the object's position while the agent is enabled
//   does the same at the next navigation update (a jump of more than 2 units is a teleport to the
//   nearest mesh point); Move constrains at once, so the character is never drawn inside a wall.
// - Steer(delta), for a character steered directly (the player): as Move, and kept out of the
//   bodies of the other characters (every solid agent whose object is active, enabled or not: a
//   guest standing in a queue too). Walking into one it slides along it, or veers round it when
//   it walks straight at it; an overlap (someone walked into it) is pushed apart softly over a
//   few frames.
class NavAgent : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    NavAgent() = default;
    ~NavAgent() override;

    float speed = 3.0f;          // units per second
    float acceleration = 30.0f;  // units per second squared
    float radius = 0.25f;
    float stoppingDistance = 0.0f;
    float angularSpeed = 720.0f;  // degrees per second; 0 leaves the facing alone
    // Whether a character moved by Move is kept out of this one's body. Off for a character drawn
    // away from where its agent stands (lying on a bed).
    bool solid = true;

    // Sends the agent to the mesh point nearest `destination`; a destination off the mesh (or out of
    // reach) is replaced by the nearest reachable point, with a warning naming the object. Answers
    // false, and the agent stays, when the agent is disabled or has no mesh to walk on. A
    // destination where the agent stands is reached at once.
    bool SetDestination(const glm::vec3& destination);
    void SetSpeed(float unitsPerSecond);
    // Clears the destination and halts where the agent stands.
    void Stop();
    // Puts the agent (and its object) on the mesh point nearest `position`, with no destination.
    // Without a mesh the object is simply placed there; answers whether it is on a mesh.
    bool Warp(const glm::vec3& position);
    // Moves the character by `delta` over the floor (see above). A disabled agent, or one without
    // a mesh, moves its object by `delta` unconstrained.
    void Move(const glm::vec3& delta);
    // Moves a directly steered character by `delta` over the floor and among the other characters
    // (see above); without the crowd, as Move.
    void Steer(const glm::vec3& delta);

    glm::vec3 Velocity() const;
    // Distance left along the path (the next corners, then a straight line); 0 without a
    // destination.
    float RemainingDistance() const;
    bool HasDestination() const { return hasDestination_; }
    // The mesh point the agent is walking to (valid while HasDestination()).
    const glm::vec3& Destination() const { return destination_; }
    bool HasArrived() const;
    // Whether the agent stands on a mesh in the crowd now.
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    float StopDistance() const;
    float AppliedSpeed() const;
    // Crowd hooks, run by the navigation system.
    void BeforeCrowdUpdate(float deltaSeconds);
    void AfterCrowdUpdate(float deltaSeconds);
    unsigned char CrowdFlags() const;
    void ApplyParameters();
    void RequestTarget();
    void SlideTo(const glm::vec3& target);
    // Places the object at once (a slide, a warp, an arrival): no blend from the last step.
    void WriteObjectPosition(const glm::vec3& onMesh);
    // Where the crowd's step took the agent; the object gets there over the frames to the next step.
    void StepTo(const glm::vec3& onMesh);
    // Every frame: the object part way (`fraction`) from the last step's start to its end, turned
    // toward where it walks.
    void Present(float fraction, float deltaSeconds);
    void Arrive();
    void FaceVelocity(float deltaSeconds);
    bool StepAsideFromNeighbour();
    void WarnOnce(const glm::vec3& requested, const glm::vec3& reached, const char* why);

    NavigationSystem* system_ = nullptr;
    bool registered_ = false;
    // Listed among the bodies that a directly moved character is kept out of.
    bool isBody_ = false;
    int crowdIndex_ = -1;
    glm::vec3 lastWritten_{0.0f};
    glm::vec3 stepFrom_{0.0f}, stepTo_{0.0f};
    // The facing this agent last gave its object, as a rotation and as the yaw in degrees.
    glm::quat faceRotation_{0.0f, 0.0f, 0.0f, 0.0f};
    float faceYaw_ = 0.0f;
    glm::vec3 destination_{0.0f};
    glm::vec3 requested_{0.0f};
    bool hasDestination_ = false;
    // Sent off before a bake that was asked for: SetDestination runs again once the mesh is there.
    bool pendingDestination_ = false;
    bool moving_ = false;
    bool partialHandled_ = false;
    bool warnedForRequest_ = false;
    // The last off-mesh request warned about; asking again for it stays quiet.
    bool hasWarned_ = false;
    glm::vec3 lastWarned_{0.0f};
    // Progress watch: an agent that gets no closer for a while plans its path again.
    float bestRemaining_ = 0.0f;
    float stuckSeconds_ = 0.0f;
    float sidestepSeconds_ = 0.0f;
    glm::vec3 sidestep_{0.0f};
    bool finalApproach_ = false;
    float squeezeSeconds_ = 0.0f;
    unsigned char appliedFlags_ = 0;
    // Parameters last given to the crowd.
    float appliedSpeed_ = -1.0f, appliedAcceleration_ = -1.0f, appliedRadius_ = -1.0f;
};

}  // namespace Engine::Navigation
