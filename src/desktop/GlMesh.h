#pragma once

#include <vector>

#include "desktop/ShapeMeshes.h"

namespace Desktop {

// A triangle list on the GPU, drawn indexed over its distinct corners: position at attribute 0,
// normal at attribute 1.
class GlMesh {
public:
    explicit GlMesh(const std::vector<ShapeMeshes::Vertex>& vertices);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Draw() const;

private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ebo_ = 0;
    int count_ = 0;
};

}  // namespace Desktop
