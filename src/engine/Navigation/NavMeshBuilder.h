#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

class dtNavMesh;

namespace Engine::Render {
class MeshShape;
}
namespace Engine::Scene {
class Scene;
}

namespace Engine::Navigation {

// Bakes a single-tile Detour navmesh from mesh shapes. Walkable shapes give their top face as the
// floor; obstacles carve their footprint out of every floor from an agent height below them up to
// their top, so the agent walks around them and never onto them. The floor is shrunk by the agent
// radius next to walls and obstacles, so a path keeps the whole body clear.
class NavMeshBuilder {
public:
    struct Settings {
        float cellSize = 0.1f;  // fine enough for 1.2 wide corridors
        float cellHeight = 0.05f;
        float agentRadius = 0.25f;
        float agentHeight = 1.8f;
        float agentClimb = 0.3f;
        float maxSlopeDegrees = 45.0f;
    };

    struct NavMeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

    // A walkable triangle in world space; the navigation system reads exact floor heights from them
    // (the baked mesh only knows heights to a cell).
    struct FloorTriangle {
        glm::vec3 a, b, c;
    };

    NavMeshBuilder() : NavMeshBuilder(Settings{}) {}
    explicit NavMeshBuilder(const Settings& settings) : settings_(settings) {}

    const Settings& GetSettings() const { return settings_; }

    void Clear();
    // Adds the walkable and obstacle shapes of the scene's active objects (enabled shapes only).
    void AddScene(const Scene::Scene& scene);
    // Adds one shape at its object's world transform, by its nav role.
    void AddShape(const Render::MeshShape& shape);

    bool HasWalkable() const { return !floors_.empty(); }
    std::size_t ObstacleCount() const { return obstacles_.size(); }
    const std::vector<FloorTriangle>& Floors() const { return floors_; }

    // Bakes what was added. Null, with an error logged, when nothing walkable was added or a bake
    // step fails (the floor is too large for one tile, for instance).
    NavMeshPtr Build() const;

private:
    struct Obstacle {
        std::vector<glm::vec2> footprint;  // convex, in XZ
        float minY = 0.0f;
        float maxY = 0.0f;
    };

    void AddWalkable(const Render::MeshShape& shape);
    void AddObstacle(const Render::MeshShape& shape);

    Settings settings_;
    std::vector<FloorTriangle> floors_;
    std::vector<Obstacle> obstacles_;
};

}  // namespace Engine::Navigation
