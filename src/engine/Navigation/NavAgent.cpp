/*
 * Walks a scene object over the navmesh by steering one agent of the Detour crowd and copying its
 * position back to the object. SetDestination projects the goal and asks the crowd for a path.
 * Around each crowd update, BeforeCrowdUpdate takes in changed parameters and outside moves, and
 * AfterCrowdUpdate records the step and handles arrival, unreachable goals and blocked agents;
 * Present then draws the object between the last two steps. A negative crowdIndex_ means the agent
 * is not in the crowd, so methods that use the crowd check it first or rely on their caller having
 * done so.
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
// An agent that gets no closer by this much for kStuckSeconds is stuck: it steps aside when
// another agent blocks it (both step to their right, so two agents meeting head-on pass), or plans
// its path again.
constexpr float kProgressStep = 0.1f;
// Seconds without progress before the agent acts on being stuck.
constexpr float kStuckSeconds = 0.75f;
// Length of one sidestep, walked at half speed: at speed 4 it covers about 0.6 units.
constexpr float kSidestepSeconds = 0.3f;
// How long avoidance and separation stay off after a sidestep, so that the agent can get past the
// one blocking it.
constexpr float kSqueezeSeconds = 1.5f;

// Distance on the floor plane; height is left out because the object stands at the floor height,
// which may differ from the navmesh height. (0, 5, 0) and (3, 0, 4) are 5 apart.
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
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("solid", &NavAgent::solid);
}

// system_ is a plain pointer, so the navigation system must still exist when a registered agent or
// body is destroyed.
NavAgent::~NavAgent() {
    if (system_ && registered_) system_->Unregister(*this);
    if (system_ && isBody_) system_->RemoveBody(*this);
}

void NavAgent::Awake() {
    Scene::World* world = GetWorld();
    Runtime* runtime = world ? world->GetRuntime() : nullptr;
    system_ = runtime ? &runtime->GetNavigation() : nullptr;
    // A body for as long as it lives: a character standing with its agent off is still in the way.
    if (system_) system_->AddBody(*this);
}

void NavAgent::OnEnable() {
    Scene::World* world = GetWorld();
    Runtime* runtime = world ? world->GetRuntime() : nullptr;
    system_ = runtime ? &runtime->GetNavigation() : nullptr;
    if (system_) {
        system_->AddBody(*this);
        system_->Register(*this);
    }
}

// The goal is dropped, so an agent enabled again stands until it gets a new destination. Its body
// stays with the navigation until the destructor removes it.
void NavAgent::OnDisable() {
    if (system_) system_->Unregister(*this);
    hasDestination_ = false;
    pendingDestination_ = false;
    moving_ = false;
}

// Never below the arrival distance, so a stoppingDistance of 0 does not ask for an exact hit that
// a moving agent could step over.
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
    if (system_ && system_->IsBakePending()) {
        // Sent off while the floor is still being changed (a hotel setting itself up): the walk
        // starts on the coming mesh, which is not baked twice for it.
        requested_ = destination;
        // Kept as asked, not projected, since the mesh it would be projected on is about to be
        // replaced.
        destination_ = destination;
        hasDestination_ = true;
        // While this is false, AfterCrowdUpdate skips its path, arrival and stuck checks, which
        // need a goal on the mesh.
        moving_ = false;
        pendingDestination_ = true;
        return true;
    }
    pendingDestination_ = false;
    if (!system_ || crowdIndex_ < 0) return false;
    glm::vec3 target;
    // Fails before the goal is touched, so a walk already under way goes on to its old
    // destination.
    if (!system_->Project(destination, target)) return false;
    requested_ = destination;
    // A new request may warn again. An off-mesh warning below uses that up, so the same request
    // does not also report that it cannot be reached.
    warnedForRequest_ = false;
    if (Horizontal(target, destination) > NavigationSystem::kArrivalDistance ||
        std::abs(target.y - destination.y) > system_->GetSettings().agentClimb) {
        // The height is tested too: a point on another storey can be projected right below or
        // above itself and still be the wrong place.
        WarnOnce(destination, target, "is off the navmesh");
    }
    destination_ = target;
    hasDestination_ = true;
    // With no best distance yet, the first one measured counts as progress and starts the stuck
    // timer from zero.
    bestRemaining_ = FLT_MAX;
    stuckSeconds_ = 0.0f;
    sidestepSeconds_ = 0.0f;
    squeezeSeconds_ = 0.0f;
    finalApproach_ = false;
    const dtCrowdAgent* agent = system_->Crowd()->getAgent(crowdIndex_);
    // Already close enough: arrive now, without asking the crowd for a path.
    if (Horizontal(glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]), target) <= StopDistance()) {
        Arrive();
        return true;
    }
    moving_ = true;
    RequestTarget();
    return true;
}

void NavAgent::RequestTarget() {
    glm::vec3 onMesh;
    // Projected anew at each request, because the crowd needs the polygon as well as the point.
    // With no polygon found, no request is made.
    const dtPolyRef ref = system_->Project(destination_, onMesh);
    if (ref) system_->Crowd()->requestMoveTarget(crowdIndex_, ref, &onMesh.x);
}

void NavAgent::SetSpeed(float unitsPerSecond) {
    // Handed to the crowd at once; a change to the field alone waits for the next
    // BeforeCrowdUpdate. Outside the crowd only the field changes.
    speed = unitsPerSecond;
    ApplyParameters();
}

unsigned char NavAgent::CrowdFlags() const {
    unsigned char flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Avoidance keeps an agent off the edges of the floor: on the last stretch to a spot by a wall
    // it would stop short, so it goes straight there. Squeezing past a blocking agent, both only
    // push each other aside.
    if (!finalApproach_ && squeezeSeconds_ <= 0.0f) flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Separation stays on during the final approach and goes off only while squeezing.
    if (squeezeSeconds_ <= 0.0f) flags |= DT_CROWD_SEPARATION;
    return flags;
}

void NavAgent::ApplyParameters() {
    if (crowdIndex_ < 0) return;
    // Called on every crowd step, so it returns early unless a value or flag differs from what the
    // crowd was last given.
    if (appliedSpeed_ == AppliedSpeed() && appliedAcceleration_ == acceleration && appliedRadius_ == radius &&
        appliedFlags_ == CrowdFlags())
        return;
    dtCrowd* crowd = system_->Crowd();
    // Starts from the agent's present parameters, so those not set here keep their values.
    dtCrowdAgentParams params = crowd->getAgent(crowdIndex_)->params;
    params.updateFlags = CrowdFlags();
    params.maxSpeed = AppliedSpeed();
    params.maxAcceleration = std::max(0.0f, acceleration);
    params.radius = std::max(0.0f, radius);
    params.collisionQueryRange = params.radius * NavigationSystem::kCollisionRangeRadii;
    // Scales with the agent: a radius of 0.4 gives a range of 12 units.
    params.pathOptimizationRange = params.radius * 30.0f;
    crowd->updateAgentParameters(crowdIndex_, &params);
    appliedSpeed_ = AppliedSpeed();
    // Acceleration and radius are remembered unclamped, as the early return compares the raw
    // fields. With the clamped value stored, a radius of -1 would look changed on every call.
    appliedAcceleration_ = acceleration;
    appliedRadius_ = radius;
    appliedFlags_ = params.updateFlags;
}

void NavAgent::Stop() {
    hasDestination_ = false;
    pendingDestination_ = false;
    moving_ = false;
    sidestepSeconds_ = 0.0f;
    squeezeSeconds_ = 0.0f;
    finalApproach_ = false;
    // Outside the crowd, clearing the state above is all there is to do.
    if (crowdIndex_ < 0) return;
    // Comes after the squeeze and final approach are cleared, so that the crowd gets avoidance and
    // separation back.
    ApplyParameters();
    dtCrowd* crowd = system_->Crowd();
    crowd->resetMoveTarget(crowdIndex_);
    dtCrowdAgent* agent = crowd->getEditableAgent(crowdIndex_);
    // Without a target the crowd would only brake the agent at its limited acceleration; zero
    // velocities make it stand at once.
    dtVset(agent->vel, 0, 0, 0);
    dtVset(agent->nvel, 0, 0, 0);
    dtVset(agent->dvel, 0, 0, 0);
}

void NavAgent::Arrive() {
    const bool snap = stoppingDistance <= NavigationSystem::kArrivalDistance;
    Stop();
    // Stop has just cleared this; HasArrived needs it to report the arrival.
    hasDestination_ = true;
    // Stand exactly on the spot, so that a check of the object's position finds it there.
    if (snap) SlideTo(destination_);
}

bool NavAgent::Warp(const glm::vec3& position) {
    // A warp cancels any walk, whichever branch below places the object.
    Stop();
    NavigationSystem* system = system_;
    // An agent that was neither woken nor enabled has no system yet, but can still be placed on
    // the floor.
    if (!system) {
        Scene::World* world = GetWorld();
        system = world && world->GetRuntime() ? &world->GetRuntime()->GetNavigation() : nullptr;
    }
    // The crowd holds its own position and path for the agent, so it is taken out and added again
    // at the new place. The result tells whether it got back in.
    if (crowdIndex_ >= 0) {
        system_->RemoveFromCrowd(*this);
        GetTransform().SetPosition(position);
        system_->AddToCrowd(*this);
        return crowdIndex_ >= 0;
    }
    // With a bake still to come the object is put where asked; the bake puts an enabled agent on
    // the nearest floor point. Projecting now would bake a floor that is still being changed.
    if (system && system->IsBakePending()) {
        GetTransform().SetPosition(position);
        lastWritten_ = GetTransform().Position();
        return true;
    }
    glm::vec3 onMesh;
    if (system && system->ClosestPoint(position, onMesh)) {
        GetTransform().SetPosition(onMesh);
        lastWritten_ = GetTransform().Position();
        return true;
    }
    // No floor was found: the object still goes where asked, and false tells the caller so.
    GetTransform().SetPosition(position);
    lastWritten_ = GetTransform().Position();
    return false;
}

void NavAgent::Move(const glm::vec3& delta) {
    // Outside the crowd there is no corridor to slide along, so the delta is applied as it is,
    // without regard to floor edges.
    if (crowdIndex_ < 0) {
        GetTransform().SetPosition(GetTransform().Position() + delta);
        return;
    }
    const dtCrowdAgent* agent = system_->Crowd()->getAgent(crowdIndex_);
    // Starts from the crowd's position, not the object's, which Present may have left between two
    // steps.
    SlideTo(glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]) + delta);
}

void NavAgent::Steer(const glm::vec3& delta) {
    if (crowdIndex_ < 0) {
        Move(delta);
        return;
    }
    const dtCrowdAgent* agent = system_->Crowd()->getAgent(crowdIndex_);
    const glm::vec3 from(agent->npos[0], agent->npos[1], agent->npos[2]);
    // Like Move, but the delta first passes through AmongBodies, which takes the other bodies into
    // account.
    SlideTo(from + system_->AmongBodies(*this, from, delta));
}

void NavAgent::SlideTo(const glm::vec3& target) {
    dtCrowdAgent* agent = system_->Crowd()->getEditableAgent(crowdIndex_);
    // Moves along the mesh surface and stops at its edges. The corridor must move together with
    // npos: setting npos alone would leave the path starting at the old place. Needs an agent in
    // the crowd.
    agent->corridor.movePosition(&target.x, system_->Query(), system_->Filter());
    dtVcopy(agent->npos, agent->corridor.getPos());
    WriteObjectPosition(glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]));
}

void NavAgent::WriteObjectPosition(const glm::vec3& onMesh) {
    glm::vec3 p = onMesh;
    p.y = system_->FloorHeight(onMesh);
    GetTransform().SetPosition(p);
    lastWritten_ = GetTransform().Position();
    // Both ends of the step are set to the new place; otherwise Present would pull the object back
    // towards the old one.
    stepFrom_ = stepTo_ = lastWritten_;
}

void NavAgent::StepTo(const glm::vec3& onMesh) {
    // Only records the step; Present moves the object. The new step starts where the last one
    // ended, so the motion has no gaps.
    stepFrom_ = stepTo_;
    stepTo_ = onMesh;
    stepTo_.y = system_->FloorHeight(onMesh);
}

void NavAgent::Present(float fraction, float deltaSeconds) {
    if (crowdIndex_ < 0) return;
    if (stepFrom_ != stepTo_ || lastWritten_ != stepTo_) {
        // A step from x = 1.0 to 1.2 at fraction 0.25 shows the object at 1.05.
        const glm::vec3 p = stepFrom_ + (stepTo_ - stepFrom_) * fraction;
        GetTransform().SetPosition(p);
        lastWritten_ = GetTransform().Position();
    }
    // A sidestep keeps the facing, so the agent does not turn away from its path for that short
    // time.
    if (moving_ && sidestepSeconds_ <= 0.0f) FaceVelocity(deltaSeconds);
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
    // Until the path is ready there are no corners to follow, so the straight distance stands in.
    if (!moving_ || agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->ncorners == 0)
        return Horizontal(previous, destination_);
    float sum = 0.0f;
    for (int i = 0; i < agent->ncorners; ++i) {
        const glm::vec3 corner(agent->cornerVerts[i * 3], agent->cornerVerts[i * 3 + 1],
                               agent->cornerVerts[i * 3 + 2]);
        sum += Horizontal(previous, corner);
        previous = corner;
    }
    // The crowd keeps only the next few corners. If the last is not the path's end, the rest is
    // taken as a straight line: corners 3 and 4 units apart with 5 left give 12, which may be less
    // than the real way.
    if (!(agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END))
        sum += Horizontal(previous, destination_);
    return sum;
}

bool NavAgent::HasArrived() const {
    // Measured from the object itself, so it turns false again if the object is moved away after
    // arriving. The small margin absorbs rounding.
    return hasDestination_ && Horizontal(GetTransform().Position(), destination_) <= StopDistance() + 1e-4f;
}

void NavAgent::WarnOnce(const glm::vec3& requested, const glm::vec3& reached, const char* why) {
    if (warnedForRequest_) return;
    warnedForRequest_ = true;
    // Asking for the same spot again and again, as game logic may do every frame, logs it once
    // until another spot is warned about.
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
    // The navigation's own writes update lastWritten_, so a difference here comes from elsewhere.
    // A change of height alone is not noticed.
    const float moved = Horizontal(current, lastWritten_);
    if (moved <= 1e-4f) return;
    if (moved <= kMaxSlide) {
        SlideTo(current);
        return;
    }
    // Too far to have walked, such as 3 units in one go: the agent joins the crowd anew. That
    // loses its path, so a walk under way has to ask for its target again.
    system_->RemoveFromCrowd(*this);
    system_->AddToCrowd(*this);
    if (crowdIndex_ >= 0 && moving_) RequestTarget();
}

void NavAgent::AfterCrowdUpdate(float deltaSeconds) {
    if (crowdIndex_ < 0) return;
    dtCrowd* crowd = system_->Crowd();
    const dtCrowdAgent* agent = crowd->getAgent(crowdIndex_);
    const glm::vec3 position(agent->npos[0], agent->npos[1], agent->npos[2]);
    StepTo(position);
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
        if (Horizontal(end, destination_) > NavigationSystem::kArrivalDistance) {
            WarnOnce(requested_, end, "cannot be reached");
            // From here on distance and arrival refer to the reachable point; with the old goal
            // the agent would never arrive and would count as stuck.
            destination_ = end;
        }
    }
    if (Horizontal(position, destination_) <= StopDistance()) {
        Arrive();
        return;
    }
    if (sidestepSeconds_ > 0.0f) {
        SlideTo(position + sidestep_ * (AppliedSpeed() * 0.5f * deltaSeconds));
        // When the sidestep ends, the squeeze begins and the target, dropped by
        // StepAsideFromNeighbour, is requested again. The best distance starts afresh, as stepping
        // aside may have made the way longer.
        if ((sidestepSeconds_ -= deltaSeconds) <= 0.0f) {
            sidestepSeconds_ = 0.0f;
            squeezeSeconds_ = kSqueezeSeconds;
            bestRemaining_ = FLT_MAX;
            RequestTarget();
        }
        return;
    }
    squeezeSeconds_ = std::max(0.0f, squeezeSeconds_ - deltaSeconds);

    const float remaining = RemainingDistance();
    // On the last stretch only the end corner is left, within twice the radius plus 0.1: 0.9 units
    // for a radius of 0.4. The flag reaches the crowd at the next BeforeCrowdUpdate.
    finalApproach_ = agent->targetState == DT_CROWDAGENT_TARGET_VALID && agent->ncorners == 1 &&
                     (agent->cornerFlags[0] & DT_STRAIGHTPATH_END) && remaining <= radius * 2.0f + 0.1f;
    // Small gains do not count: with a best of 5.0, 4.95 keeps the timer running and 4.85 resets
    // it.
    if (remaining < bestRemaining_ - kProgressStep) {
        bestRemaining_ = remaining;
        stuckSeconds_ = 0.0f;
    } else if ((stuckSeconds_ += deltaSeconds) > kStuckSeconds) {
        stuckSeconds_ = 0.0f;
        // Progress is measured from here, so a longer new path is not held against the old best.
        bestRemaining_ = remaining;
        if (!StepAsideFromNeighbour()) RequestTarget();
    }
}

bool NavAgent::StepAsideFromNeighbour() {
    dtCrowd* crowd = system_->Crowd();
    const dtCrowdAgent* agent = crowd->getAgent(crowdIndex_);
    const glm::vec3 position(agent->npos[0], agent->npos[1], agent->npos[2]);
    glm::vec3 ahead = destination_;
    if (agent->ncorners > 0)
        ahead = glm::vec3(agent->cornerVerts[0], agent->cornerVerts[1], agent->cornerVerts[2]);
    glm::vec2 forward(ahead.x - position.x, ahead.z - position.z);
    // Standing on the next corner gives no direction, and normalizing a zero vector would give
    // NaN.
    if (glm::length(forward) < 1e-4f) return false;
    forward = glm::normalize(forward);
    bool blocked = false;
    for (int i = 0; i < agent->nneis && !blocked; ++i) {
        const dtCrowdAgent* other = crowd->getAgent(agent->neis[i].idx);
        const glm::vec2 toOther(other->npos[0] - position.x, other->npos[2] - position.z);
        // Any neighbour ahead within the avoidance range: avoidance may hold two agents that far apart.
        blocked =
            glm::dot(toOther, forward) > 0.0f && glm::length(toOther) <= agent->params.collisionQueryRange;
    }
    if (!blocked) return false;
    // To the right of the way ahead.
    sidestep_ = glm::vec3(forward.y, 0.0f, -forward.x);
    // AfterCrowdUpdate now moves the agent by hand; the crowd's target is dropped so that it does
    // not steer against the sidestep.
    sidestepSeconds_ = kSidestepSeconds;
    crowd->resetMoveTarget(crowdIndex_);
    return true;
}

void NavAgent::FaceVelocity(float deltaSeconds) {
    if (angularSpeed <= 0.0f) return;
    const float* v = system_->Crowd()->getAgent(crowdIndex_)->vel;
    // At very low speed the direction is mostly jitter, so the facing is kept.
    if (std::hypot(v[0], v[2]) < 0.1f) return;
    // Yaw counts from +z towards +x: velocity (1, 0, 0) gives 90 degrees.
    const float target = glm::degrees(std::atan2(v[0], v[2]));
    // The facing last written is kept, so that turning needs no round trip through Euler angles;
    // a rotation set by someone else is read from the object's forward direction.
    Scene::Transform& transform = GetTransform();
    const glm::quat current = transform.Rotation();
    if (current != faceRotation_) {
        const glm::vec3 forward = current * glm::vec3(0.0f, 0.0f, 1.0f);
        faceYaw_ = glm::degrees(std::atan2(forward.x, forward.z));
    }
    float diff = std::fmod(target - faceYaw_ + 540.0f, 360.0f) - 180.0f;
    // Largest turn in this call: 360 degrees per second over 0.02 seconds allows 7.2 degrees.
    const float step = angularSpeed * deltaSeconds;
    diff = std::clamp(diff, -step, step);
    // A rotation set by someone else is rewritten even when its yaw already fits, which removes
    // any tilt it had.
    if (diff == 0.0f && current == faceRotation_) return;
    faceYaw_ += diff;
    transform.SetRotation(glm::angleAxis(glm::radians(faceYaw_), glm::vec3(0.0f, 1.0f, 0.0f)));
    // Read back rather than computed, so that the comparison in the next call sees exactly what
    // the transform holds.
    faceRotation_ = transform.Rotation();
}

}  // namespace Engine::Navigation
