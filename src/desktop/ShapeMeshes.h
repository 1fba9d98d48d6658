#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Desktop {

// Triangle lists of the unit shapes the scenes are drawn with, centred on the origin. Box, cylinder
// and sphere span 1 on each axis, a plane 1 by 1 in XZ facing +Y; a capsule is 1 across and `height`
// tall (at least 1). The soft disc of blob shadows has radius 1 in XZ and keeps its opacity in
// normal.x.
class ShapeMeshes {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };

    static std::vector<Vertex> Box();
    static std::vector<Vertex> Cylinder(int segments = 32);
    static std::vector<Vertex> Sphere(int rings = 16, int segments = 32);
    static std::vector<Vertex> Capsule(float height, int rings = 8, int segments = 32);
    static std::vector<Vertex> Plane();
    static std::vector<Vertex> SoftDisc(int segments = 32);
    // A flat ring of outer radius 1 and inner radius `inner` in XZ, `sweep` of `segments` steps
    // round from -Z, seen from above and below.
    static std::vector<Vertex> Ring(float inner, int sweep, int segments);
};

}  // namespace Desktop
