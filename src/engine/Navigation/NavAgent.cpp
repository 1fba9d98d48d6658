/*
 * Carries one object over the navmesh as an agent of a Detour crowd and keeps the object's
 * transform in step with the crowd's position. Two hooks surround the crowd's update: the first
 * feeds changed parameters and outside moves into the crowd, the second writes the result back and
 * checks for failure, arrival and lack of progress. A crowdIndex_ below zero means there is no
 * crowd agent; from zero up, system_ must be set, since several methods then use it unchecked.
 * lastWritten_ tells the navigation's own writes from those of others.
 */
#include "engine/Navigation/NavAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

namespace Engine::Navigation {

namespace {

// A directly moved object that jumps further than this in one frame was teleported, not walked.
constexpr float kMaxSlide = 2.0f;
// An agent that gets no closer by this much for kStuckSeconds plans its path again.
constexpr float kProgressStep = 0.1f;
constexpr float kStuckSeconds = 2.0f;

float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::string Format(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

void NavAgent::Register(Scene::ComponentRegistry& registry) {
    registry.Register<NavAgent>("NavAgent")
        .Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("radius", &NavAgent::radius)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("angularSpeed", &NavAgent::angularSpeed);
}

NavAgent::~NavAgent() {
    if (system_ && registered_) system_->Unregister(*this);
}

void NavAgent::OnEnable() {
    Scene::World* world = GetWorld();
    Runtime* runtime = world ? world->GetRuntime() : nullptr;
    system_ = runtime ? &runtime->GetNavigation() : nullptr;
    if (system_) system_->Register(*this);
}

void NavAgent::OnDisable() {
    // system_ is kept after leaving, so Warp can still look up mesh points for a disabled agent.
    if (system_) system_->Unregister(*this);
    hasDestination_ = false;
    moving_ = false;
}

float NavAgent::StopDistance() const {
    return std::max(NavigationSystem::kArrivalDistance, stoppingDistance);
}

float NavAgent::AppliedSpeed() const {
    return std::max(0.0f, speed);
}

bool NavAgent::SetDestination(const glm::vec3& destination) {
    if (!IsActiveAndEnabled()) {
        Core::Log::Warning("NavAgent '" + Owner().Path() + "': SetDestination on a disabled agent; it stays");
        return false;
    }
    if (!system_ || crowdIndex_ < 0) return false;
    glm::vec3 target;
    if (!system_->Project(destination, target)) return false;
    // requested_ keeps the caller's point for the warnings, while destination_ takes the mesh
    // point the agent really walks to.
    requested_ = destination;
    warnedForRequest_ = false;
    if (Horizontal(target, destination) > NavigationSystem::kArrivalDistance ||
        std::abs(target.y - destination.y) > system_->GetSettings().agentClimb) {
        WarnOnce(destination, target, "is off the navmesh");
    }
    destination_ = target;
    hasDestination_ = true;
    // No measured distance reaches this, so the first check in AfterCrowdUpdate counts as progress
    // and the watch starts from there.
    bestRemaining_ = FLT_MAX;
    stuckSeconds_ = 0.0f;
    const dtCrowdAgent* agent = system_->Crowd()->getAgent(crowdIndex_);
    if (Horizontal(glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]), target) <= StopDistance()) {
        Arrive();
        return true;
    }
    moving_ = true;
    RequestTarget();
    return true;
}

void NavAgent::RequestTarget() {
    // Only a position is stored, so its polygon is looked up anew for each request; if none is
    // found, the crowd is not asked for anything.
    glm::vec3 onMesh;
    const dtPolyRef ref = system_->Project(destination_, onMesh);
    if (ref) system_->Crowd()->requestMoveTarget(crowdIndex_, ref, &onMesh.x);
}

void NavAgent::SetSpeed(float unitsPerSecond) {
    speed = unitsPerSecond;
    ApplyParameters();
}

void NavAgent::ApplyParameters() {
    if (crowdIndex_ < 0) return;
    // Acceleration and radius are compared and stored unclamped, or a negative field would look
    // changed on every call. appliedSpeed_ starts at -1, which AppliedSpeed() cannot return, so
    // the first speed gets through.
    if (appliedSpeed_ == AppliedSpeed() && appliedAcceleration_ == acceleration && appliedRadius_ == radius)
        return;
    dtCrowd* crowd = system_->Crowd();
    dtCrowdAgentParams params = crowd->getAgent(crowdIndex_)->params;
    params.maxSpeed = AppliedSpeed();
    params.maxAcceleration = std::max(0.0f, acceleration);
    params.radius = std::max(0.0f, radius);
    // With a radius of 0.25 these ranges come to 3 and 7.5 units.
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    crowd->updateAgentParameters(crowdIndex_, &params);
    appliedSpeed_ = AppliedSpeed();
    appliedAcceleration_ = acceleration;
    appliedRadius_ = radius;
}

void NavAgent::Stop() {
    hasDestination_ = false;
    if (crowdIndex_ < 0) {
        moving_ = false;
        return;
    }
    moving_ = false;
    dtCrowd* crowd = system_->Crowd();
    crowd->resetMoveTarget(crowdIndex_);
    dtCrowdAgent* agent = crowd->getEditableAgent(crowdIndex_);
    // Dropping the target does not take away the speed; without these zeros the agent would coast
    // on while the crowd slows it down.
    dtVset(agent->vel, 0, 0, 0);
    dtVset(agent->nvel, 0, 0, 0);
    dtVset(agent->dvel, 0, 0, 0);
}

void NavAgent::Arrive() {
    const bool snap = stoppingDistance <= NavigationSystem::kArrivalDistance;
    Stop();
    // Stop() has just cleared this flag, but HasArrived() needs the reached destination to stay
    // known.
    hasDestination_ = true;
    // Stand exactly on the spot, so that a check of the object's position finds it there.
    if (snap) SlideTo(destination_);
}

bool NavAgent::Warp(const glm::vec3& position) {
    Stop();
    NavigationSystem* system = system_;
    if (!system) {
        Scene::World* world = GetWorld();
        system = world && world->GetRuntime() ? &world->GetRuntime()->GetNavigation() : nullptr;
    }
    if (crowdIndex_ >= 0) {
        // Rejoining the crowd makes a fresh agent at the new place, where a slide could be held up
        // by a wall. crowdIndex_ then tells whether the agent got back in.
        system_->RemoveFromCrowd(*this);
        GetTransform().SetPosition(position);
        system_->AddToCrowd(*this);
        return crowdIndex_ >= 0;
    }
    glm::vec3 onMesh;
    if (system && system->ClosestPoint(position, onMesh)) {
        GetTransform().SetPosition(onMesh);
        lastWritten_ = GetTransform().Position();
        return true;
    }
    GetTransform().SetPosition(position);
    lastWritten_ = GetTransform().Position();
    return false;
}

void NavAgent::Move(const glm::vec3& delta) {
    if (crowdIndex_ < 0) {
        GetTransform().SetPosition(GetTransform().Position() + delta);
        return;
    }
    // Starts from the crowd's position, not the object's, so a position written to the object
    // since the last update does not count.
    const dtCrowdAgent* agent = system_->Crowd()->getAgent(crowdIndex_);
    SlideTo(glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]) + delta);
}

void NavAgent::SlideTo(const glm::vec3& target) {
    dtCrowdAgent* agent = system_->Crowd()->getEditableAgent(crowdIndex_);
    // movePosition walks over the polygons towards the target and is held at the mesh's border, so
    // it may end short of the target. npos takes the place actually reached.
    agent->corridor.movePosition(&target.x, system_->Query(), system_->Filter());
    dtVcopy(agent->npos, agent->corridor.getPos());
    WriteObjectPosition(glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]));
}

void NavAgent::WriteObjectPosition(const glm::vec3& onMesh) {
    glm::vec3 p = onMesh;
    p.y = system_->FloorHeight(onMesh);
    GetTransform().SetPosition(p);
    // Read back instead of copying p, so that BeforeCrowdUpdate does not mistake rounding in the
    // transform for an outside move.
    lastWritten_ = GetTransform().Position();
}

glm::vec3 NavAgent::Velocity() const {
    if (crowdIndex_ < 0) return glm::vec3(0.0f);
    const float* v = system_->Crowd()->getAgent(crowdIndex_)->vel;
    return glm::vec3(v[0], v[1], v[2]);
}

float NavAgent::RemainingDistance() const {
    if (!hasDestination_) return 0.0f;
    if (crowdIndex_ < 0) return Horizontal(GetTransform().Position(), destination_);
    const dtCrowdAgent* agent = system_->Crowd()->getAgent(crowdIndex_);
    glm::vec3 previous(agent->npos[0], agent->npos[1], agent->npos[2]);
    if (!moving_ || agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->ncorners == 0)
        return Horizontal(previous, destination_);
    float sum = 0.0f;
    for (int i = 0; i < agent->ncorners; ++i) {
        const glm::vec3 corner(agent->cornerVerts[i * 3], agent->cornerVerts[i * 3 + 1],
                               agent->cornerVerts[i * 3 + 2]);
        sum += Horizontal(previous, corner);
        previous = corner;
    }
    // The crowd knows only the next few corners. From (0, 0) with corners (3, 0) and (3, 4) and
    // the destination at (3, 10), the sum is 3 + 4 + 6 = 13; the last part is left out when the
    // final corner is the path's end.
    if (!(agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END))
        sum += Horizontal(previous, destination_);
    return sum;
}

bool NavAgent::HasArrived() const {
    return hasDestination_ && Horizontal(GetTransform().Position(), destination_) <= StopDistance() + 1e-4f;
}

void NavAgent::WarnOnce(const glm::vec3& requested, const glm::vec3& reached, const char* why) {
    if (warnedForRequest_) return;
    warnedForRequest_ = true;
    // The flag above silences one request, this line a repeated one: asking for the same
    // unreachable point every frame logs once. Only the last point is remembered, so going from A
    // to B and back to A warns three times.
    if (hasWarned_ && glm::length(lastWarned_ - requested) < 1e-3f) return;
    hasWarned_ = true;
    lastWarned_ = requested;
    Core::Log::Warning("NavAgent '" + Owner().Path() + "': destination " + Format(requested) + " " + why +
                       "; walking to the nearest reachable point " + Format(reached));
}

void NavAgent::BeforeCrowdUpdate(float) {
    if (crowdIndex_ < 0) return;
    ApplyParameters();
    // Someone moved the object since the navigation placed it: take that move in over the floor.
    const glm::vec3 current = GetTransform().Position();
    // Height does not count here, as AfterCrowdUpdate takes it from the floor anyway.
    const float moved = Horizontal(current, lastWritten_);
    if (moved <= 1e-4f) return;
    if (moved <= kMaxSlide) {
        SlideTo(current);
        return;
    }
    // A jump of 5 units, say, is not dragged along the floor: the agent leaves the crowd and joins
    // again from the object's new place. The new crowd agent has no target, so a walk under way
    // must be requested again.
    system_->RemoveFromCrowd(*this);
    system_->AddToCrowd(*this);
    if (crowdIndex_ >= 0 && moving_) RequestTarget();
}

void NavAgent::AfterCrowdUpdate(float deltaSeconds) {
    if (crowdIndex_ < 0) return;
    dtCrowd* crowd = system_->Crowd();
    const dtCrowdAgent* agent = crowd->getAgent(crowdIndex_);
    const glm::vec3 position(agent->npos[0], agent->npos[1], agent->npos[2]);
    WriteObjectPosition(position);
    if (!moving_) return;

    if (agent->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        Core::Log::Warning("NavAgent '" + Owner().Path() + "': no path to " + Format(destination_) +
                           "; it stops");
        Stop();
        return;
    }
    if (agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // A path that cannot reach the goal ends at the nearest reachable point: that becomes the goal.
        glm::vec3 end(agent->corridor.getTarget()[0], agent->corridor.getTarget()[1],
                      agent->corridor.getTarget()[2]);
        end.y = system_->FloorHeight(end);
        // Without this swap the agent could wait at the path's end forever, never coming within
        // the stop distance of the old destination.
        if (Horizontal(end, destination_) > NavigationSystem::kArrivalDistance) {
            WarnOnce(requested_, end, "cannot be reached");
            destination_ = end;
        }
    }
    if (Horizontal(position, destination_) <= StopDistance()) {
        Arrive();
        return;
    }
    FaceVelocity(deltaSeconds);

    const float remaining = RemainingDistance();
    // Small gains add up against the best value: from a best of 5.0, a remaining 4.95 does not
    // count yet, but 4.89 does. Until then the time adds up, and past kStuckSeconds a new path is
    // requested and the watch starts over.
    if (remaining < bestRemaining_ - kProgressStep) {
        bestRemaining_ = remaining;
        stuckSeconds_ = 0.0f;
    } else if ((stuckSeconds_ += deltaSeconds) > kStuckSeconds) {
        stuckSeconds_ = 0.0f;
        bestRemaining_ = remaining;
        RequestTarget();
    }
}

void NavAgent::FaceVelocity(float deltaSeconds) {
    if (angularSpeed <= 0.0f) return;
    const float* v = system_->Crowd()->getAgent(crowdIndex_)->vel;
    if (std::hypot(v[0], v[2]) < 0.1f) return;
    // Yaw 0 faces +Z and 90 faces +X, hence x before z.
    const float target = glm::degrees(std::atan2(v[0], v[2]));
    const float yaw = GetTransform().EulerAngles().y;
    // Wraps the difference into -180 to 180 so that the object turns the short way: from -170 to
    // 170 it is fmod(880, 360) - 180 = -20, not 340.
    float diff = std::fmod(target - yaw + 540.0f, 360.0f) - 180.0f;
    const float step = angularSpeed * deltaSeconds;
    diff = std::clamp(diff, -step, step);
    // Sets a pure yaw, so any pitch or roll of the object is dropped.
    GetTransform().SetRotation(glm::angleAxis(glm::radians(yaw + diff), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace Engine::Navigation
