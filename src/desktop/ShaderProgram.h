#pragma once

#include <glm/glm.hpp>
#include <string>

namespace Desktop {

// A linked vertex + fragment program. A source that does not compile is a programming error and
// throws std::logic_error with the driver's log.
class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    int Location(const char* name) const;
    void Set(int location, const glm::mat4& value) const;
    void Set(int location, const glm::mat3& value) const;
    void Set(int location, const glm::vec4& value) const;
    void Set(int location, const glm::vec3& value) const;

private:
    unsigned program_ = 0;
};

}  // namespace Desktop
