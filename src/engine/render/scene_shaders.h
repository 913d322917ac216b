#pragma once

#include <string>

namespace curbside {

// GLSL 3.30 core, kept to what GLES 3.0 also has.

// What a surface's fragment shader works out, as bits. Each batch takes a program built with only what it needs:
// a software rasteriser runs both sides of every branch for every pixel, so a test in the shader saves nothing.
enum SurfaceFeature : unsigned {
  kTextured = 1,  // times its texture (else its colour alone)
  kGlossy = 2,    // the sun's highlight and the mirrored sky (roughness under 1)
  kSunlit = 4,    // the sun's light (else ambient only: the scene has no light)
  kGraded = 8,    // lit in linear values, fogged, tone mapped (under a sky)
  // Sunlit, the shadow map's lookup: only for a draw that reaches into the map's box, since every lookup outside
  // it answers "lit".
  kShadowed = 16,
  // One normal over the whole draw (a flat plane): its direction and ambient light are worked out once a vertex
  // instead of once a pixel.
  kFlat = 32,
};
inline constexpr unsigned kSurfaceVariants = 64;

// Lit surfaces' shaders, built with the SurfaceFeature bits given: colour times texture (offset by the material),
// hemisphere ambient, one directional light with a softly filtered shadow lookup.
std::string surfaceVertexShader(unsigned features);
std::string surfaceFragmentShader(unsigned features);

// The sky behind everything, with the sun.
extern const char* const kSkyVertexShader;
extern const char* const kSkyFragmentShader;

// Depth only, seen from the light, for the shadow map.
extern const char* const kShadowVertexShader;
extern const char* const kShadowFragmentShader;

}  // namespace curbside
