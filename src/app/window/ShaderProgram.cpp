// Shader compilation (the version line of the GL in use first) and uniforms.
#include "app/window/ShaderProgram.h"

#include "app/window/Gl.h"

#include <stdexcept>
#include <vector>

namespace app {
namespace {

GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    const char* parts[] = {kGlslHeader, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("a scene shader does not compile: ") + log.data());
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("the scene shaders do not link: ") + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it == locations_.end()) it = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
    return it->second;
}

void ShaderProgram::Set(const char* name, const Matrix4& m) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.m); }
void ShaderProgram::Set(const char* name, engine::Vector3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
void ShaderProgram::Set(const char* name, engine::Vector2 v) { glUniform2f(Location(name), v.x, v.y); }
void ShaderProgram::Set(const char* name, engine::Color c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
void ShaderProgram::Set(const char* name, float f) { glUniform1f(Location(name), f); }
void ShaderProgram::Set(const char* name, int i) { glUniform1i(Location(name), i); }

} // namespace app
