#pragma once

#include <DetourNavMesh.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Navigation/NavMeshBuilder.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine::Scene {
class Scene;
class SceneManager;
class World;
}  // namespace Engine::Scene

namespace Engine::Navigation {

class NavAgent;

// The navmesh of the loaded scenes, its queries and the crowd that walks the agents on it.
//
// The mesh is baked from the walkable and obstacle shapes of every loaded scene once a scene with
// walkable shapes has loaded, and again when a scene that gave shapes to it is unloaded; a scene
// without walkable shapes leaves the mesh as it is. A bake asked for (a scene loaded,
// RequestRebake) runs once, at the first query, destination or frame that needs the mesh, so that
// the changes made to the floor in between cost no second bake. Rebake() bakes at once. Enabled
// agents are put back on a new mesh where they stand, and keep walking to their destinations.
//
// Heights: the baked mesh knows heights only to a cell, so positions handed out (agents, queries)
// take the exact height of the floor shape under them.
class NavigationSystem {
public:
    static constexpr unsigned short kWalkFlag = 1;
    static constexpr int kMaxAgents = 256;
    // An agent this close to its destination (horizontally) has arrived.
    static constexpr float kArrivalDistance = 0.05f;
    // The crowd's fixed step: 30 steps a second, every second frame at 60 frames a second.
    static constexpr float kCrowdStep = 1.0f / 30.0f;
    // Other agents and walls are avoided within this many radii of an agent.
    static constexpr float kCollisionRangeRadii = 8.0f;

    // `scenes` may be null (benchmarks, tools): the mesh is then baked only by Rebake().
    NavigationSystem(Scene::World& world, Scene::SceneManager* scenes,
                     const NavMeshBuilder::Settings& settings = NavMeshBuilder::Settings{});
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // Bakes from every loaded scene. Without any walkable shape the mesh is dropped; when the bake
    // fails (logged) the old mesh stays. Answers whether the new mesh was made.
    bool Rebake();
    // Rebakes at the next Update: for changes made across one frame (walls hidden and floors
    // shown by several handlers of one event), so the bake runs once, after all of them.
    void RequestRebake() { rebakeRequested_ = true; }
    bool HasMesh() const {
        BakeIfRequested();
        return mesh_ != nullptr;
    }
    // Runs the bake asked for, if any.
    void BakeIfRequested() const;
    // Also while a scene that gave shapes to the mesh is gone: the mesh is of a floor plan that no
    // longer exists (a hotel left for another one).
    bool IsBakePending() const { return rebakeRequested_ || NeedsRebakeForRemovedScene(); }
    const dtNavMesh* Mesh() const { return mesh_.get(); }
    int BakeCount() const { return bakeCount_; }
    // Frames in which the crowd stepped, since the start.
    int StepCount() const { return stepCount_; }
    const NavMeshBuilder::Settings& GetSettings() const { return settings_; }

    // Once per frame, before the components' frame hooks: takes in the moves made to agents'
    // objects since the last frame, steps the crowd when its step is due and writes the agents'
    // positions back, part way between the last two steps.
    void Update(float deltaSeconds);

    // Straight-path corners from the mesh point nearest `from` to the one nearest `to` (both
    // included). When `to` cannot be reached the corners end at the nearest reachable point.
    // Answers false, with no corners, when there is no mesh or no mesh near either end. Reuses
    // its own buffers; `corners` keeps its capacity, so warm calls do not allocate.
    bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners);
    // The mesh point nearest `position` (searched over the whole mesh). False without a mesh.
    bool ClosestPoint(const glm::vec3& position, glm::vec3& out) const;
    // Whether an agent could stand at `position`: a mesh point lies within `tolerance`
    // horizontally and within the agent climb vertically.
    bool IsOnMesh(const glm::vec3& position, float tolerance = 0.1f) const;
    // Walks a straight line over the mesh from the point nearest `from` toward `to`. Answers true
    // when an edge of the walkable floor stops it, with `hit` where it stopped; false when the line
    // gets through (`hit` is then the end, or `from` when there is no mesh).
    bool Raycast(const glm::vec3& from, const glm::vec3& to, glm::vec3& hit);

    std::size_t AgentCount() const { return agents_.size(); }
    // Agents that a directly moved character is kept out of (enabled or not).
    std::size_t BodyCount() const { return bodies_.size(); }

private:
    friend class NavAgent;

    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    struct Floor {
        NavMeshBuilder::FloorTriangle triangle;
        glm::vec2 min, max;  // XZ bounds
    };

    void OnSceneLoaded(Scene::Scene& scene);
    bool NeedsRebakeForRemovedScene() const;

    // Agent bookkeeping, used by NavAgent.
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    void AddToCrowd(NavAgent& agent);
    void RemoveFromCrowd(NavAgent& agent);
    void AddBody(NavAgent& agent);
    void RemoveBody(NavAgent& agent);
    // The move a directly steered agent standing at `from` makes of `delta` among the other
    // characters' bodies: the part into a body it overlaps turned along that body, plus this
    // frame's share of the push out of every overlap.
    glm::vec3 AmongBodies(const NavAgent& mover, const glm::vec3& from, const glm::vec3& delta) const;
    dtCrowd* Crowd() { return crowd_.get(); }
    dtNavMeshQuery* Query() { return query_.get(); }
    const dtQueryFilter* Filter() const;

    // The nearest mesh polygon and point; searched near the point first, then over the whole mesh.
    dtPolyRef Project(const glm::vec3& position, glm::vec3& out) const;
    // The floor shape's exact height under a mesh point (the mesh height when no floor is near).
    float FloorHeight(const glm::vec3& onMesh) const;
    void BuildFloorGrid();
    glm::ivec2 CellOf(const glm::vec2& xz) const;

    Scene::World& world_;
    Scene::SceneManager* scenes_;
    NavMeshBuilder::Settings settings_;
    NavMeshBuilder::NavMeshPtr mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<Floor> floors_;
    // Floor triangles by grid cell: the items of cell i are gridItems_[gridStart_[i] .. gridStart_[i + 1]).
    glm::vec2 gridMin_{0.0f};
    int gridWidth_ = 0, gridHeight_ = 0;
    std::vector<int> gridStart_, gridItems_;
    glm::vec3 boundsMin_{0.0f}, boundsMax_{0.0f};
    // Scenes that gave shapes to the mesh: compared by address only, never read.
    // By serial: a new scene may be made where a removed one lived.
    std::vector<std::uint64_t> bakedScenes_;
    std::vector<NavAgent*> agents_;
    std::vector<NavAgent*> bodies_;
    int bakeCount_ = 0;
    int stepCount_ = 0;
    // Game time since the crowd's last step.
    float sinceStep_ = 0.0f;
    // The length of the frame being run: how much of an overlap is pushed apart in it.
    float frameSeconds_ = 0.0f;
    bool rebakeRequested_ = false;

    static constexpr int kMaxPathPolys = 256;
    dtPolyRef pathPolys_[kMaxPathPolys] = {};
    float straightPath_[kMaxPathPolys * 3] = {};
};

}  // namespace Engine::Navigation
