#pragma once

namespace curbside {

// GLSL 3.30 core, kept to what GLES 3.0 also has.

// Lit surfaces: colour times texture (offset by the material), hemisphere ambient, one directional light with a
// softly filtered shadow lookup.
extern const char* const kSurfaceVertexShader;
extern const char* const kSurfaceFragmentShader;

// The sky behind everything, with the sun.
extern const char* const kSkyVertexShader;
extern const char* const kSkyFragmentShader;

// Depth only, seen from the light, for the shadow map.
extern const char* const kShadowVertexShader;
extern const char* const kShadowFragmentShader;

}  // namespace curbside
