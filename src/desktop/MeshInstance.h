#pragma once

#include <glm/glm.hpp>

namespace Desktop {

// What one copy of a mesh in an instanced draw reads per instance: its placement in the world,
// its colour and the matrix that turns its normals. Laid out tightly, as the vertex attributes
// read it (see GlMesh).
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::mat3 normalMatrix{1.0f};
};

static_assert(sizeof(MeshInstance) == (16 + 4 + 9) * sizeof(float), "instance attributes are packed");

}  // namespace Desktop
