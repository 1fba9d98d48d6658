/*
 * Builds a linked GL program from two sources and hands uniform values to it. A constructed object
 * always holds a linked program, because compile and link failures throw after releasing what was
 * created so far. A GL context must be current for construction, use and destruction alike.
 */
#include "desktop/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "desktop/Gl.h"

namespace Desktop {

namespace {

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        throw std::logic_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    // The vertex shader has no owning object, so a fragment failure has to release it by hand
    // before the exception goes on.
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Bindings take effect only at link time, so they must precede glLinkProgram. Vertex data is
    // then fed to slot 0 for position and 1 for normal.
    glBindAttribLocation(program_, 0, "aPosition");
    glBindAttribLocation(program_, 1, "aNormal");
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
        // The destructor does not run when a constructor throws.
        glDeleteProgram(program_);
        throw std::logic_error(std::string("shader does not link: ") + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

// Gives -1 for a name that is not an active uniform; the glUniform calls silently ignore that
// location.
int ShaderProgram::Location(const char* name) const {
    return glGetUniformLocation(program_, name);
}

// Like the other overloads, this writes to the program currently in use, so Use() must come first.
void ShaderProgram::Set(int location, const glm::mat4& value) const {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(int location, const glm::mat3& value) const {
    glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(int location, const glm::vec4& value) const {
    glUniform4fv(location, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(int location, const glm::vec3& value) const {
    glUniform3fv(location, 1, glm::value_ptr(value));
}

}  // namespace Desktop
