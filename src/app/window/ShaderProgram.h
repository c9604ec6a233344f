#pragma once
// A linked OpenGL program from a vertex and a fragment source, with its uniforms looked up by
// name (cached). The constructor throws std::runtime_error with the compiler's log.

#include "app/window/Matrix4.h"

#include <map>
#include <string>

namespace app {

class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    void Set(const char* name, const Matrix4& m);
    void Set(const char* name, engine::Vector3 v);
    void Set(const char* name, engine::Vector2 v);
    void Set(const char* name, engine::Color c);
    void Set(const char* name, float f);
    void Set(const char* name, int i);

private:
    int Location(const char* name);

    unsigned program_ = 0;
    std::map<std::string, int> locations_;
};

} // namespace app
