#pragma once

// The OpenGL 3.3 core functions, declared for direct linking against the system's GL library. Shaders keep to
// the GLES 3.0 subset so that a GLES port only swaps this header and the version line of the shaders.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
