#pragma once
// OpenGL 3.3 core entry points for the window's renderers. Mesa's libGL (through glvnd) exports
// every core function, so the prototypes are used directly and no loader is needed.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
