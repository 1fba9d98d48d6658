#include "desktop/GlMesh.h"

#include <cstddef>

#include "desktop/Gl.h"

namespace Desktop {

GlMesh::GlMesh(const std::vector<ShapeMeshes::Vertex>& vertices) : count_(static_cast<int>(vertices.size())) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ShapeMeshes::Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeMeshes::Vertex),
                          reinterpret_cast<void*>(offsetof(ShapeMeshes::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeMeshes::Vertex),
                          reinterpret_cast<void*>(offsetof(ShapeMeshes::Vertex, normal)));
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Draw() const {
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, count_);
}

}  // namespace Desktop
