#include "engine/Navigation/NavigationSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/Core/Log.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Render/MeshShape.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"

namespace Engine::Navigation {

namespace {

constexpr int kMaxQueryNodes = 4096;
// Agents may be up to this wide; the crowd sizes its neighbour search by it.
constexpr float kMaxAgentRadius = 1.0f;
// The crowd steps at a fixed rate lower than the frame rate (its steering and avoidance are the
// dearest work of a frame); between steps the agents' objects are drawn part way from the last
// step's position to the new one. Long frames take several steps so that fast agents do not cut
// corners; beyond kMaxCrowdSteps the rest of a very long frame is dropped.
constexpr int kMaxCrowdSteps = 8;
// Floor triangles are looked up through a grid of this cell size; a point this close outside a
// triangle's bounds still counts as on it.
constexpr float kFloorGridCell = 4.0f;
constexpr float kFloorEdge = 1e-3f;
// An overlap between a directly moved character and another body shrinks at this rate (per
// second: a tenth of it is left after about 0.2 s), never faster than kMaxPushSpeed.
constexpr float kPushRate = 12.0f;
constexpr float kMaxPushSpeed = 3.0f;
// Walking straight at a body, this share of the blocked speed carries the character round it.
constexpr float kVeer = 0.5f;
// Bodies are drawn wider than their agents: the player keeps this much further off, so that it
// does not slip between two guests queueing a metre apart.
constexpr float kBodyMargin = 0.1f;
constexpr std::size_t kMaxTouching = 8;
// Through a gap narrower than itself a character squeezes at this share of its speed.
constexpr float kSqueeze = 0.3f;

// Stops at the first enabled walkable shape. Obstacles do not count, so loading a scene that has
// only obstacles starts no bake.
bool SceneHasWalkable(const Scene::Scene& scene) {
    std::vector<Render::MeshShape*> shapes;
    for (const auto& root : scene.RootObjects()) {
        shapes.clear();
        root->GetComponentsInChildren(shapes, false);
        for (const Render::MeshShape* shape : shapes) {
            if (shape->nav == Render::NavRole::Walkable && shape->IsActiveAndEnabled()) return true;
        }
    }
    return false;
}

// Solves p = a + u(b - a) + v(c - a) in XZ and applies the same weights to the heights. With a
// (0,0,0), b (4,2,0), c (0,0,4) and p at x 1, z 1, den is 16, u and v are 0.25 and the height is
// 0.5. `height` is left untouched when the answer is false.
bool InTriangleXZ(const glm::vec3& p, const NavMeshBuilder::FloorTriangle& t, float& height) {
    const glm::vec2 a(t.a.x, t.a.z), b(t.b.x, t.b.z), c(t.c.x, t.c.z), q(p.x, p.z);
    const glm::vec2 v0 = b - a, v1 = c - a, v2 = q - a;
    const float den = v0.x * v1.y - v1.x * v0.y;
    // den is twice the signed XZ area; a triangle seen edge-on has none and would divide by zero.
    if (std::abs(den) < 1e-9f) return false;
    const float u = (v2.x * v1.y - v1.x * v2.y) / den;
    const float v = (v0.x * v2.y - v2.x * v0.y) / den;
    // Slightly below zero, so that rounding does not make both triangles reject a point on their
    // shared edge.
    constexpr float kEdge = -1e-4f;
    if (u < kEdge || v < kEdge || u + v > 1.0f - kEdge) return false;
    height = t.a.y + u * (t.b.y - t.a.y) + v * (t.c.y - t.a.y);
    return true;
}

}  // namespace

void NavigationSystem::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}
void NavigationSystem::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavigationSystem::NavigationSystem(Scene::World& world, Scene::SceneManager* scenes,
                                   const NavMeshBuilder::Settings& settings)
    : world_(world), scenes_(scenes), settings_(settings) {
    if (scenes_) scenes_->SCENE_LOADED.Add({this, &NavigationSystem::OnSceneLoaded});
}

NavigationSystem::~NavigationSystem() {
    if (scenes_) scenes_->SCENE_LOADED.Remove({this, &NavigationSystem::OnSceneLoaded});
    // Every agent is a body (listed from its Awake or first OnEnable on).
    for (NavAgent* agent : bodies_) {
        agent->system_ = nullptr;
        agent->registered_ = false;
        agent->isBody_ = false;
        agent->crowdIndex_ = -1;
    }
}

void NavigationSystem::OnSceneLoaded(Scene::Scene& scene) {
    // Baked when first needed: whoever receives the same notice may still change the floor (a level
    // shows its bought areas), and one bake then serves both.
    if (SceneHasWalkable(scene)) rebakeRequested_ = true;
}

void NavigationSystem::BakeIfRequested() const {
    if (!rebakeRequested_) return;
    // The mesh asked for is part of what the caller reads; baking it is not a change it can see.
    auto* self = const_cast<NavigationSystem*>(this);
    self->rebakeRequested_ = false;
    self->Rebake();
}

bool NavigationSystem::Rebake() {
    NavMeshBuilder builder(settings_);
    std::vector<std::uint64_t> contributing;
    for (const auto& scene : world_.Scenes()) {
        const std::size_t floors = builder.Floors().size();
        const std::size_t obstacles = builder.ObstacleCount();
        builder.AddScene(*scene);
        if (builder.Floors().size() != floors || builder.ObstacleCount() != obstacles)
            contributing.push_back(scene->Serial());
    }

    NavMeshBuilder::NavMeshPtr mesh;
    if (builder.HasWalkable()) {
        mesh = builder.Build();
        if (!mesh) {
            // Logged; the old mesh stays, and the same scenes do not ask for the bake again.
            bakedScenes_ = std::move(contributing);
            return false;
        }
    }

    // The crowd refers to the mesh: it goes first, and the agents are placed again on the new one.
    for (NavAgent* agent : agents_) agent->crowdIndex_ = -1;
    crowd_.reset();
    query_.reset();
    mesh_ = std::move(mesh);
    bakedScenes_ = std::move(contributing);
    floors_.clear();
    ++bakeCount_;
    if (!mesh_) return false;

    boundsMin_ = glm::vec3(FLT_MAX);
    boundsMax_ = glm::vec3(-FLT_MAX);
    for (const auto& t : builder.Floors()) {
        Floor floor{t, glm::vec2(FLT_MAX), glm::vec2(-FLT_MAX)};
        for (const glm::vec3* p : {&t.a, &t.b, &t.c}) {
            floor.min = glm::min(floor.min, glm::vec2(p->x, p->z));
            floor.max = glm::max(floor.max, glm::vec2(p->x, p->z));
            boundsMin_ = glm::min(boundsMin_, *p);
            boundsMax_ = glm::max(boundsMax_, *p);
        }
        floors_.push_back(floor);
    }
    BuildFloorGrid();

    query_.reset(dtAllocNavMeshQuery());
    crowd_.reset(dtAllocCrowd());
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kMaxQueryNodes)) || !crowd_ ||
        !crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_.get())) {
        Core::Log::Error("navigation: cannot set up the queries and the crowd");
        crowd_.reset();
        query_.reset();
        mesh_.reset();
        return false;
    }
    // Avoidance that lets two agents pass in a corridor of twice their width.
    dtObstacleAvoidanceParams avoid;
    std::memcpy(&avoid, crowd_->getObstacleAvoidanceParams(0), sizeof(avoid));
    avoid.velBias = 0.5f;
    // Odd: the library leaves a sample of an even division unset.
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(0, &avoid);

    for (NavAgent* agent : agents_) {
        AddToCrowd(*agent);
        if (agent->pendingDestination_) {
            agent->SetDestination(agent->requested_);
        } else if (agent->moving_) {
            agent->RequestTarget();
        }
    }
    return true;
}

bool NavigationSystem::NeedsRebakeForRemovedScene() const {
    const auto& scenes = world_.Scenes();
    for (const std::uint64_t baked : bakedScenes_) {
        const bool present = std::any_of(scenes.begin(), scenes.end(),
                                         [baked](const auto& scene) { return scene->Serial() == baked; });
        if (!present) return true;
    }
    return false;
}

void NavigationSystem::Update(float deltaSeconds) {
    if (rebakeRequested_ || NeedsRebakeForRemovedScene()) {
        rebakeRequested_ = false;
        Rebake();
    }
    frameSeconds_ = std::max(0.0f, deltaSeconds);
    if (!crowd_) return;
    // Moves made to the agents' objects since the last frame are taken in every frame, so that the
    // crowd steers around where characters really are.
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->BeforeCrowdUpdate(deltaSeconds);
    if (deltaSeconds > 0.0f) sinceStep_ += deltaSeconds;
    if (sinceStep_ >= kCrowdStep) {
        const int steps = std::min(static_cast<int>(sinceStep_ / kCrowdStep), kMaxCrowdSteps);
        for (int i = 0; i < steps; ++i) crowd_->update(kCrowdStep, nullptr);
        sinceStep_ = std::min(sinceStep_ - static_cast<float>(steps) * kCrowdStep, kCrowdStep * 0.999f);
        ++stepCount_;
        const float stepped = static_cast<float>(steps) * kCrowdStep;
        for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->AfterCrowdUpdate(stepped);
    }
    const float fraction = sinceStep_ / kCrowdStep;
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->Present(fraction, deltaSeconds);
}

void NavigationSystem::Register(NavAgent& agent) {
    if (agent.registered_) return;
    agents_.push_back(&agent);
    agent.registered_ = true;
    // Not on a mesh about to go: it would be put on the nearest point of the old floor plan. The
    // coming bake places it where it stands.
    if (crowd_ && !IsBakePending()) AddToCrowd(agent);
}

void NavigationSystem::Unregister(NavAgent& agent) {
    if (!agent.registered_) return;
    RemoveFromCrowd(agent);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
    agent.registered_ = false;
}

void NavigationSystem::AddBody(NavAgent& agent) {
    if (agent.isBody_) return;
    bodies_.push_back(&agent);
    agent.isBody_ = true;
}

void NavigationSystem::RemoveBody(NavAgent& agent) {
    if (!agent.isBody_) return;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &agent), bodies_.end());
    agent.isBody_ = false;
}

glm::vec3 NavigationSystem::AmongBodies(const NavAgent& mover, const glm::vec3& from,
                                        const glm::vec3& delta) const {
    const glm::vec2 at(from.x, from.z);
    glm::vec2 step(delta.x, delta.z);
    const float wanted = glm::length(step);
    glm::vec2 push(0.0f);
    // The directions out of the bodies it overlaps; a character is never in more than a few.
    std::array<glm::vec2, kMaxTouching> normals;
    std::size_t touching = 0;
    for (const NavAgent* body : bodies_) {
        if (body == &mover || !body->solid || !body->Owner().ActiveInHierarchy()) continue;
        const glm::vec3 p = body->GetTransform().Position();
        if (std::abs(p.y - from.y) > settings_.agentHeight) continue;  // another storey
        const glm::vec2 away = at - glm::vec2(p.x, p.z);
        const float reach = std::max(0.0f, mover.radius) + std::max(0.0f, body->radius) + kBodyMargin;
        const float distanceSquared = glm::dot(away, away);
        if (distanceSquared >= reach * reach) continue;
        const float distance = std::sqrt(distanceSquared);
        // Standing on the same point: back out the way it came.
        const glm::vec2 normal = distance > 1e-4f ? away / distance
                                 : wanted > 1e-6f ? -step / wanted
                                                  : glm::vec2(1.0f, 0.0f);
        push += normal * (reach - distance);
        if (touching < normals.size()) normals[touching++] = normal;
        const float into = glm::dot(step, normal);
        if (into >= 0.0f) continue;
        // The part into the body is turned along it, to the side the step already leans to.
        step -= normal * into;
        const glm::vec2 side(-normal.y, normal.x);
        step += side * (glm::dot(step, side) >= 0.0f ? -into : into) * kVeer;
    }
    // Turned along one body, the step may lead into another (between two of them): what still
    // leads in is taken out. A gap narrower than the character leaves no way out: it squeezes
    // through slowly, as it asked, rather than stand stuck there.
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < touching; ++i)
            step -= normals[i] * std::min(0.0f, glm::dot(step, normals[i]));
    }
    for (std::size_t i = 0; i < touching; ++i) {
        if (glm::dot(step, normals[i]) < -1e-6f) {
            step = glm::vec2(delta.x, delta.z) * kSqueeze;
            break;
        }
    }
    const float length = glm::length(step);
    if (length > wanted && length > 0.0f) step *= wanted / length;
    glm::vec2 shove = push * (1.0f - std::exp(-kPushRate * frameSeconds_));
    const float most = kMaxPushSpeed * frameSeconds_;
    if (glm::length(shove) > most) shove *= most / glm::length(shove);
    return glm::vec3(step.x + shove.x, delta.y, step.y + shove.y);
}

void NavigationSystem::AddToCrowd(NavAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ >= 0) return;
    const glm::vec3 current = agent.GetTransform().Position();
    glm::vec3 onMesh;
    if (!Project(current, onMesh)) return;
    const float off = glm::length(glm::vec2(onMesh.x - current.x, onMesh.z - current.z));
    if (off > 1.0f) {
        Core::Log::Warning("NavAgent '" + agent.Owner().Path() + "' stands " + std::to_string(off) +
                           " away from the walkable floor; it is put on the nearest point");
    }
    dtCrowdAgentParams params;
    std::memset(&params, 0, sizeof(params));
    params.radius = agent.radius;
    params.height = settings_.agentHeight;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.AppliedSpeed();
    params.collisionQueryRange = agent.radius * kCollisionRangeRadii;
    params.pathOptimizationRange = agent.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = agent.CrowdFlags();
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    const int index = crowd_->addAgent(&onMesh.x, &params);
    if (index < 0) {
        Core::Log::Warning("NavAgent '" + agent.Owner().Path() + "': the crowd is full (" +
                           std::to_string(kMaxAgents) + " agents); it does not walk");
        return;
    }
    agent.crowdIndex_ = index;
    agent.appliedSpeed_ = params.maxSpeed;
    agent.appliedAcceleration_ = params.maxAcceleration;
    agent.appliedRadius_ = params.radius;
    agent.appliedFlags_ = params.updateFlags;
    agent.WriteObjectPosition(onMesh);
}

void NavigationSystem::RemoveFromCrowd(NavAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

// Filter 0 is also the one the agents use (queryFilterType 0), so queries and agents accept the
// same polygons.
const dtQueryFilter* NavigationSystem::Filter() const {
    return crowd_ ? crowd_->getFilter(0) : nullptr;
}

dtPolyRef NavigationSystem::Project(const glm::vec3& position, glm::vec3& out) const {
    if (!query_) return 0;
    const dtQueryFilter* filter = Filter();
    dtPolyRef ref = 0;
    float nearest[3];
    // Half sizes: with the default height the box is 1 wide and reaches 1.8 both up and down.
    const float nearExtents[3] = {0.5f, settings_.agentHeight, 0.5f};
    // A search that finds nothing can still report success, hence the extra test of ref.
    if (dtStatusFailed(query_->findNearestPoly(&position.x, nearExtents, filter, &ref, nearest)) || !ref) {
        // Anywhere on the mesh: the box reaches every floor from this point.
        const glm::vec3 reach = glm::max(glm::abs(position - boundsMin_), glm::abs(position - boundsMax_)) +
                                glm::vec3(1.0f, settings_.agentHeight, 1.0f);
        ref = 0;
        // The reach is the larger distance to the two bounds on each axis, plus a margin. For
        // bounds 0 to 10 and a position at 15 it is 16 in x, which covers -1 to 31.
        if (dtStatusFailed(query_->findNearestPoly(&position.x, &reach.x, filter, &ref, nearest)) || !ref)
            return 0;
    }
    out = glm::vec3(nearest[0], nearest[1], nearest[2]);
    out.y = FloorHeight(out);
    return ref;
}

void NavigationSystem::BuildFloorGrid() {
    // Counting sort of the floor triangles into the grid cells their bounds touch.
    gridMin_ = glm::vec2(boundsMin_.x, boundsMin_.z) - glm::vec2(kFloorEdge);
    const glm::vec2 extent = glm::vec2(boundsMax_.x, boundsMax_.z) + glm::vec2(kFloorEdge) - gridMin_;
    gridWidth_ = std::max(1, static_cast<int>(std::ceil(extent.x / kFloorGridCell)));
    gridHeight_ = std::max(1, static_cast<int>(std::ceil(extent.y / kFloorGridCell)));
    gridStart_.assign(static_cast<std::size_t>(gridWidth_ * gridHeight_ + 1), 0);
    auto forCells = [this](const Floor& floor, auto&& visit) {
        const glm::ivec2 lo = CellOf(floor.min - glm::vec2(kFloorEdge));
        const glm::ivec2 hi = CellOf(floor.max + glm::vec2(kFloorEdge));
        for (int z = lo.y; z <= hi.y; ++z)
            for (int x = lo.x; x <= hi.x; ++x) visit(z * gridWidth_ + x);
    };
    for (const Floor& floor : floors_) forCells(floor, [this](int cell) { ++gridStart_[cell + 1]; });
    for (std::size_t i = 1; i < gridStart_.size(); ++i) gridStart_[i] += gridStart_[i - 1];
    gridItems_.assign(static_cast<std::size_t>(gridStart_.back()), 0);
    std::vector<int> fill(gridStart_.begin(), gridStart_.end() - 1);
    for (std::size_t i = 0; i < floors_.size(); ++i)
        forCells(floors_[i], [&](int cell) { gridItems_[fill[cell]++] = static_cast<int>(i); });
}

glm::ivec2 NavigationSystem::CellOf(const glm::vec2& xz) const {
    const glm::ivec2 cell(glm::floor((xz - gridMin_) / kFloorGridCell));
    return glm::clamp(cell, glm::ivec2(0), glm::ivec2(gridWidth_ - 1, gridHeight_ - 1));
}

float NavigationSystem::FloorHeight(const glm::vec3& onMesh) const {
    // The mesh height is within a few cells of the floor; a floor further off is another storey.
    float best = onMesh.y;
    if (floors_.empty()) return best;
    float bestGap = settings_.agentClimb + settings_.cellHeight * 2.0f;
    const glm::ivec2 cell = CellOf({onMesh.x, onMesh.z});
    const int index = cell.y * gridWidth_ + cell.x;
    for (int i = gridStart_[index]; i < gridStart_[index + 1]; ++i) {
        const Floor& floor = floors_[static_cast<std::size_t>(gridItems_[static_cast<std::size_t>(i)])];
        if (onMesh.x < floor.min.x - kFloorEdge || onMesh.x > floor.max.x + kFloorEdge ||
            onMesh.z < floor.min.y - kFloorEdge || onMesh.z > floor.max.y + kFloorEdge)
            continue;
        float height;
        if (InTriangleXZ(onMesh, floor.triangle, height) && std::abs(height - onMesh.y) < bestGap) {
            bestGap = std::abs(height - onMesh.y);
            best = height;
        }
    }
    return best;
}

bool NavigationSystem::ClosestPoint(const glm::vec3& position, glm::vec3& out) const {
    BakeIfRequested();
    return Project(position, out) != 0;
}

bool NavigationSystem::IsOnMesh(const glm::vec3& position, float tolerance) const {
    BakeIfRequested();
    glm::vec3 onMesh;
    if (!Project(position, onMesh)) return false;
    const float horizontal = glm::length(glm::vec2(onMesh.x - position.x, onMesh.z - position.z));
    return horizontal <= tolerance && std::abs(onMesh.y - position.y) <= settings_.agentClimb;
}

bool NavigationSystem::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) {
    BakeIfRequested();
    corners.clear();
    glm::vec3 start, end;
    const dtPolyRef startRef = Project(from, start);
    const dtPolyRef endRef = startRef ? Project(to, end) : 0;
    if (!startRef || !endRef) return false;
    int polyCount = 0;
    if (dtStatusFailed(query_->findPath(startRef, endRef, &start.x, &end.x, Filter(), pathPolys_, &polyCount,
                                        kMaxPathPolys)) ||
        polyCount == 0)
        return false;
    // A partial path ends on the polygon nearest the goal; walk to the nearest point of it.
    if (pathPolys_[polyCount - 1] != endRef) {
        glm::vec3 reachable;
        query_->closestPointOnPoly(pathPolys_[polyCount - 1], &end.x, &reachable.x, nullptr);
        end = reachable;
    }
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, pathPolys_, polyCount, straightPath_,
                                                nullptr, nullptr, &count, kMaxPathPolys)))
        return false;
    for (int i = 0; i < count; ++i) {
        glm::vec3 p(straightPath_[i * 3], straightPath_[i * 3 + 1], straightPath_[i * 3 + 2]);
        p.y = FloorHeight(p);
        corners.push_back(p);
    }
    return !corners.empty();
}

bool NavigationSystem::Raycast(const glm::vec3& from, const glm::vec3& to, glm::vec3& hit) {
    BakeIfRequested();
    glm::vec3 start;
    const dtPolyRef startRef = Project(from, start);
    if (!startRef) {
        hit = from;
        return false;
    }
    float t = 0.0f;
    float normal[3];
    int count = 0;
    const glm::vec3 end(to.x, start.y, to.z);
    if (dtStatusFailed(query_->raycast(startRef, &start.x, &end.x, Filter(), &t, normal, pathPolys_, &count,
                                       kMaxPathPolys))) {
        hit = start;
        return false;
    }
    const bool blocked = t <= 1.0f;
    hit = blocked ? start + (end - start) * t : end;
    hit.y = FloorHeight(hit);
    return blocked;
}

}  // namespace Engine::Navigation
