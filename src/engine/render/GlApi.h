// GlApi: the GL functions the renderer calls. The desktop resolves them through libepoxy on an
// OpenGL 3.3 core context; the web build calls WebGL 2 through emscripten's OpenGL ES 3.0 header.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
