#pragma once
// OpenGL entry points for the window's renderers: OpenGL 3.3 core on the desktop, where Mesa's
// libGL (through glvnd) exports every core function, so the prototypes are used directly and no
// loader is needed; OpenGL ES 3.0 (WebGL 2) in the browser. The renderers use only what both
// offer. Shader sources start after the version line; kGlslHeader is put in front of each.

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

namespace app {

#if defined(__EMSCRIPTEN__)
// WebGL 2 asks every float and int of a fragment shader for a precision; the scene needs high
// precision for its depth compare and world positions.
inline constexpr const char* kGlslVersion = "#version 300 es";
inline constexpr const char* kGlslHeader = "#version 300 es\n"
                                           "precision highp float;\n"
                                           "precision highp int;\n"
                                           "precision highp sampler2DShadow;\n";
#else
inline constexpr const char* kGlslVersion = "#version 330 core";
inline constexpr const char* kGlslHeader = "#version 330 core\n";
#endif

} // namespace app
