#include "desktop/GlMesh.h"

#include <cstddef>
#include <map>
#include <tuple>
#include <utility>

#include "desktop/Gl.h"

namespace Desktop {

namespace {

// Triangle lists repeat each shared corner; drawn indexed, a software rasteriser shades each
// corner once instead of up to six times.
void Index(const std::vector<ShapeMeshes::Vertex>& vertices, std::vector<ShapeMeshes::Vertex>& unique,
           std::vector<unsigned>& indices) {
    using Key = std::tuple<float, float, float, float, float, float>;
    std::map<Key, unsigned> seen;
    indices.reserve(vertices.size());
    for (const ShapeMeshes::Vertex& v : vertices) {
        const Key key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
        const auto [it, added] = seen.emplace(key, static_cast<unsigned>(unique.size()));
        if (added) unique.push_back(v);
        indices.push_back(it->second);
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
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Desktop
