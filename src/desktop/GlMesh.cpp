#include "desktop/GlMesh.h"

#include <cstddef>
#include <map>
#include <tuple>
#include <utility>

#include "desktop/Gl.h"
#include "desktop/MeshInstance.h"

namespace Desktop {

namespace {

// Triangle lists repeat each shared corner; drawn indexed, a software rasteriser shades each
// corner once instead of up to six times. Triangles without area (the rings at a sphere's poles
// make them) are left out: they cover nothing but still cost setting up.
void Index(const std::vector<ShapeMeshes::Vertex>& vertices, std::vector<ShapeMeshes::Vertex>& unique,
           std::vector<unsigned>& indices) {
    using Key = std::tuple<float, float, float, float, float, float>;
    std::map<Key, unsigned> seen;
    indices.reserve(vertices.size());
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const glm::vec3 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        if (glm::length(glm::cross(b - a, c - a)) < 1e-6f) continue;
        for (std::size_t k = i; k < i + 3; ++k) {
            const ShapeMeshes::Vertex& v = vertices[k];
            const Key key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
            const auto [it, added] = seen.emplace(key, static_cast<unsigned>(unique.size()));
            if (added) unique.push_back(v);
            indices.push_back(it->second);
        }
    }
}

// Every triangle turned counter-clockwise seen from the side its normals point to, so that back
// faces can be culled whatever order the shape was built in.
std::vector<ShapeMeshes::Vertex> FaceOut(std::vector<ShapeMeshes::Vertex> vertices) {
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const glm::vec3 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        const glm::vec3 n = vertices[i].normal + vertices[i + 1].normal + vertices[i + 2].normal;
        if (glm::dot(glm::cross(b - a, c - a), n) < 0.0f) std::swap(vertices[i + 1], vertices[i + 2]);
    }
    return vertices;
}

}  // namespace

GlMesh::GlMesh(const std::vector<ShapeMeshes::Vertex>& vertices) {
    std::vector<ShapeMeshes::Vertex> unique;
    std::vector<unsigned> indices;
    Index(FaceOut(vertices), unique, indices);
    count_ = static_cast<int>(indices.size());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(unique.size() * sizeof(ShapeMeshes::Vertex)),
                 unique.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeMeshes::Vertex),
                          reinterpret_cast<void*>(offsetof(ShapeMeshes::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeMeshes::Vertex),
                          reinterpret_cast<void*>(offsetof(ShapeMeshes::Vertex, normal)));
    for (unsigned a = kModelAttribute; a < kNormalMatrixAttribute + 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::DrawInstanced(unsigned instanceBuffer, std::size_t first, int count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // OpenGL 3.3 has no base instance: the instance attributes start at the first record instead.
    const std::size_t base = first * sizeof(MeshInstance);
    const auto at = [base](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
    constexpr GLsizei stride = sizeof(MeshInstance);
    for (unsigned column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, color)));
    for (unsigned column = 0; column < 3; ++column)
        glVertexAttribPointer(kNormalMatrixAttribute + column, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, normalMatrix) + column * sizeof(glm::vec3)));
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace Desktop
