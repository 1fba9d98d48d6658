#pragma once

#include <cstddef>
#include <vector>

#include "desktop/ShapeMeshes.h"

namespace Desktop {

// A triangle list on the GPU, drawn indexed over its distinct corners: position at attribute 0,
// normal at attribute 1. It is drawn instanced: each copy reads a MeshInstance, its model matrix
// at attributes 2 to 5, its colour at 6 and its normal matrix at 7 to 9.
class GlMesh {
public:
    explicit GlMesh(const std::vector<ShapeMeshes::Vertex>& vertices);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    static constexpr unsigned kModelAttribute = 2;
    static constexpr unsigned kColorAttribute = 6;
    static constexpr unsigned kNormalMatrixAttribute = 7;

    // Draws `count` copies whose MeshInstance records follow each other in `instanceBuffer`, the
    // first at index `first`.
    void DrawInstanced(unsigned instanceBuffer, std::size_t first, int count) const;

private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ebo_ = 0;
    int count_ = 0;
};

}  // namespace Desktop
