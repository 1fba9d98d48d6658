/*
 * Bakes the shapes of a scene into a single-tile Detour navmesh. AddScene sorts active shapes by
 * their role into world-space floor triangles and flat obstacle footprints with a height range,
 * and Build turns these two lists into the mesh. Recast first voxelizes the floors, then the
 * obstacles are carved out, the rest is shrunk by the agent radius, and what remains is cut into
 * regions, contours and polygons that Detour packs into its own format. The order matters, since
 * each stage reads the result of the one before. A failed bake gives a null mesh.
 */
#include "engine/Navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Render/MeshShape.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Engine::Navigation {

namespace {

using Render::MeshShape;
using Render::NavRole;
using Render::ShapeKind;

// Used for round floors and round obstacles alike. The corners lie on the circle, so with 16
// segments the middle of an edge falls about 2% of the radius inside it.
constexpr int kCircleSegments = 16;
// Detour's tiles hold at most 6 vertices per polygon (DT_VERTS_PER_POLYGON), so a larger value
// would make dtCreateNavMeshData fail.
constexpr int kMaxVertsPerPoly = 6;

// Recast reports its failures through the context; they end up in our log.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    // Progress messages and warnings are dropped. Steps in Build that return null without a line
    // of their own rely on this one.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR)
            Core::Log::Error("navmesh bake: " + std::string(msg, static_cast<std::size_t>(len)));
    }
};

// Recast's objects must go back through their matching rcFree function, not delete. Held in
// unique_ptr with these deleters, they are released on every early return in Build.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

glm::vec3 ToWorld(const glm::mat4& m, const glm::vec3& local) {
    return glm::vec3(m * glm::vec4(local, 1.0f));
}

// Positive when the way from o over a to b turns left: (0, 0), (1, 0), (1, 1) gives 1. Zero means
// the three lie on one line.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain; the few points of one shape only.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t k = 0;
    // First pass, left to right, builds the lower side. A point that does not make a left turn is
    // taken off again, and as zero counts too, duplicates and points along an edge vanish; a shape
    // seen as a line ends with two points.
    for (const auto& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Second pass, right to left, builds the upper side. It starts at the last point but one,
    // since the last is already on the hull, and t keeps it from taking off points of the lower
    // side.
    for (std::size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The second pass ends on the starting point again, so that copy is cut off.
    hull.resize(k - 1);
    return hull;
}

// Points of the shape's outline in local space: box corners, or rings at the top and bottom of the
// bounding cylinder of round shapes.
std::vector<glm::vec3> OutlinePoints(const MeshShape& shape) {
    const glm::vec3 half = shape.size * 0.5f;
    std::vector<glm::vec3> points;
    switch (shape.shape) {
        case ShapeKind::Box:
        case ShapeKind::Plane: {
            // A plane has no thickness, so its upper and lower corners coincide; ConvexHull
            // removes the doubles.
            const float hy = shape.shape == ShapeKind::Plane ? 0.0f : half.y;
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f})
                    for (float sz : {-1.0f, 1.0f})
                        points.push_back(shape.offset + glm::vec3(sx * half.x, sy * hy, sz * half.z));
            break;
        }
        case ShapeKind::Cylinder:
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            for (int i = 0; i < kCircleSegments; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / kCircleSegments;
                for (float sy : {-1.0f, 1.0f})
                    points.push_back(shape.offset +
                                     glm::vec3(std::cos(a) * half.x, sy * half.y, std::sin(a) * half.z));
            }
            break;
    }
    return points;
}

}  // namespace

// This also frees the tile data, which Build hands over with DT_TILE_FREE_DATA.
void NavMeshBuilder::NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

// Shapes pile up over calls of AddScene and AddShape, so a new bake from scratch needs this first.
// The settings stay.
void NavMeshBuilder::Clear() {
    floors_.clear();
    obstacles_.clear();
}

void NavMeshBuilder::AddScene(const Scene::Scene& scene) {
    std::vector<MeshShape*> shapes;
    for (const auto& root : scene.RootObjects()) {
        shapes.clear();
        root->GetComponentsInChildren(shapes, false);
        for (const MeshShape* shape : shapes) {
            if (shape->IsActiveAndEnabled()) AddShape(*shape);
        }
    }
}

void NavMeshBuilder::AddShape(const MeshShape& shape) {
    switch (shape.nav) {
        case NavRole::Walkable:
            AddWalkable(shape);
            break;
        case NavRole::Obstacle:
            AddObstacle(shape);
            break;
        case NavRole::None:
            break;
    }
}

void NavMeshBuilder::AddWalkable(const MeshShape& shape) {
    const glm::mat4 world = shape.GetTransform().WorldMatrix();
    const glm::vec3 half = shape.size * 0.5f;
    auto addTriangle = [this](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        // Recast takes a triangle as floor when its normal points up; the shape's transform may
        // have flipped the winding.
        if (glm::cross(b - a, c - a).y < 0.0f) std::swap(b, c);
        floors_.push_back({a, b, c});
    };
    switch (shape.shape) {
        case ShapeKind::Box:
        case ShapeKind::Plane: {
            // Only the upper face of a box becomes floor; its sides and underside add no
            // triangles.
            const float top = shape.shape == ShapeKind::Box ? half.y : 0.0f;
            const glm::vec3 p00 = ToWorld(world, shape.offset + glm::vec3(-half.x, top, -half.z));
            const glm::vec3 p01 = ToWorld(world, shape.offset + glm::vec3(-half.x, top, half.z));
            const glm::vec3 p10 = ToWorld(world, shape.offset + glm::vec3(half.x, top, -half.z));
            const glm::vec3 p11 = ToWorld(world, shape.offset + glm::vec3(half.x, top, half.z));
            addTriangle(p00, p01, p11);
            addTriangle(p00, p11, p10);
            break;
        }
        case ShapeKind::Cylinder: {
            const glm::vec3 centre = ToWorld(world, shape.offset + glm::vec3(0.0f, half.y, 0.0f));
            for (int i = 0; i < kCircleSegments; ++i) {
                const float a0 = 6.2831853f * static_cast<float>(i) / kCircleSegments;
                const float a1 = 6.2831853f * static_cast<float>(i + 1) / kCircleSegments;
                addTriangle(centre,
                            ToWorld(world, shape.offset + glm::vec3(std::cos(a0) * half.x, half.y,
                                                                    std::sin(a0) * half.z)),
                            ToWorld(world, shape.offset + glm::vec3(std::cos(a1) * half.x, half.y,
                                                                    std::sin(a1) * half.z)));
            }
            break;
        }
        // Only warns: the shape is left out and the bake goes on with the others.
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            Core::Log::Warning("navmesh bake: '" + shape.Owner().Path() +
                               "' is a round shape and cannot be a floor; use a box, plane or cylinder");
            break;
    }
}

void NavMeshBuilder::AddObstacle(const MeshShape& shape) {
    const glm::mat4 world = shape.GetTransform().WorldMatrix();
    Obstacle obstacle;
    obstacle.minY = std::numeric_limits<float>::max();
    obstacle.maxY = std::numeric_limits<float>::lowest();
    std::vector<glm::vec2> flat;
    // Only the outline seen from above and the lowest and highest point are kept. A tilted
    // obstacle therefore blocks its whole shadow over its full height range, not just its slanted
    // body.
    for (const glm::vec3& local : OutlinePoints(shape)) {
        const glm::vec3 p = ToWorld(world, local);
        flat.emplace_back(p.x, p.z);
        obstacle.minY = std::min(obstacle.minY, p.y);
        obstacle.maxY = std::max(obstacle.maxY, p.y);
    }
    obstacle.footprint = ConvexHull(std::move(flat));
    // A shape of no extent carves nothing.
    if (obstacle.footprint.size() < 3) return;
    obstacles_.push_back(std::move(obstacle));
}

// Leaves the collected shapes untouched, so it can run again on the same input. The Recast objects
// live only during the call; the returned mesh owns everything it needs.
NavMeshBuilder::NavMeshPtr NavMeshBuilder::Build() const {
    if (floors_.empty()) {
        Core::Log::Error("navmesh bake: no walkable shape");
        return nullptr;
    }
    const Settings& s = settings_;

    std::vector<float> verts;
    verts.reserve(floors_.size() * 9);
    glm::vec3 bmin(std::numeric_limits<float>::max()), bmax(std::numeric_limits<float>::lowest());
    for (const FloorTriangle& t : floors_) {
        for (const glm::vec3* p : {&t.a, &t.b, &t.c}) {
            verts.insert(verts.end(), {p->x, p->y, p->z});
            bmin = glm::min(bmin, *p);
            bmax = glm::max(bmax, *p);
        }
    }
    const int vertCount = static_cast<int>(floors_.size() * 3);
    const int triCount = static_cast<int>(floors_.size());
    std::vector<int> tris(static_cast<std::size_t>(vertCount));
    // Triangles share no vertices, so the indices simply count up: triangle 1 uses 3, 4 and 5.
    for (int i = 0; i < vertCount; ++i) tris[static_cast<std::size_t>(i)] = i;

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlopeDegrees;
    // Height and radius round up and climb rounds down, so that the grid never grants the agent
    // more room than it has. With cells 0.2 high, a height of 1.7 becomes 9 cells and a climb of
    // 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Both areas count cells: isolated regions under 64 are dropped, and those under 400 are
    // merged into a neighbour where possible. With cells of 0.1 that is 0.64 and 4 square units.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    // Room below the lowest floor for the obstacles' marking range, room above for head height.
    const glm::vec3 lo = bmin - glm::vec3(s.cellSize, s.agentHeight + 1.0f, s.cellSize);
    const glm::vec3 hi = bmax + glm::vec3(s.cellSize, s.agentHeight + 1.0f, s.cellSize);
    rcVcopy(cfg.bmin, &lo.x);
    rcVcopy(cfg.bmax, &hi.x);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    BuildContext ctx;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Core::Log::Error("navmesh bake: cannot make a " + std::to_string(cfg.width) + "x" +
                         std::to_string(cfg.height) + " heightfield");
        return nullptr;
    }
    // Must start at zero, the null area: the marking only sets triangles that are flat enough and
    // leaves the steep ones as they are.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertCount, tris.data(), triCount,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount, *solid,
                              cfg.walkableClimb))
        return nullptr;
    // Goes before the headroom filter: it opens spans that lie within climbing height above a
    // walkable one, and these must still be tested for room above.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return nullptr;
    solid.reset();

    // Obstacles are carved before the erosion so that the floor keeps the agent radius from them too.
    std::vector<float> poly;
    for (const Obstacle& o : obstacles_) {
        // The range reaches one agent height below the obstacle, so floor without headroom under
        // it is carved too. For an agent 2 high, an obstacle from 1.5 to 3 reaches down to -0.5
        // and removes floor at 0; one starting at 2.5 reaches only to 0.5 and leaves it.
        const float hmin = std::max(o.minY - s.agentHeight, chf->bmin[1]);
        if (o.maxY < hmin) continue;
        poly.clear();
        // The footprint is two-dimensional, so its y is the world's z.
        for (const glm::vec2& p : o.footprint) poly.insert(poly.end(), {p.x, o.minY, p.y});
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(o.footprint.size()), hmin, o.maxY,
                             RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    // rcBuildRegions grows its regions from this distance field, so the field has to be made
    // first, and after the last change to the areas.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    // The detail mesh samples floor heights from chf, which therefore has to live until here.
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return nullptr;
    if (pmesh->npolys == 0) {
        Core::Log::Error(
            "navmesh bake: no floor is left once the obstacles and the agent radius are taken off");
        return nullptr;
    }
    // Polygons refer to vertices by 16-bit index, and 0xffff marks an unused corner, so 65534
    // vertices are the most that fit.
    if (pmesh->nverts >= 0xffff) {
        Core::Log::Error("navmesh bake: the floor has too many vertices (" + std::to_string(pmesh->nverts) +
                         ") for one tile");
        return nullptr;
    }
    // The default query filter walks only on polygons with a flag set.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? NavigationSystem::kWalkFlag : 0;
    }

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    // These pointers are only borrowed: pmesh and dmesh must stay alive until dtCreateNavMeshData
    // has copied them into its own block.
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour wants these three in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Core::Log::Error("navmesh bake: cannot make the Detour tile");
        return nullptr;
    }
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        return nullptr;
    }
    // The mesh takes over data only when init succeeds; after a failure it still belongs to this
    // method and has to be freed here.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Core::Log::Error("navmesh bake: cannot load the Detour tile");
        return nullptr;
    }
    return mesh;
}

}  // namespace Engine::Navigation
