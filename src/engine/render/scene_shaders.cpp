#include "engine/render/scene_shaders.h"

#include <utility>

// What every shader of a view shares, in one uniform buffer (FrameState on the C++ side); spliced into each source
// by the preprocessor so that the block is written once.
#define CURBSIDE_FRAME_BLOCK         \
  "layout(std140) uniform Frame {\n" \
  "  mat4 uViewProjection;\n"        \
  "  mat4 uLightViewProjection;\n"   \
  "  vec4 uSkyAmbient;\n"            \
  "  vec4 uGroundAmbient;\n"         \
  "  vec4 uLightColour;\n"           \
  "  vec4 uToLight;\n"               \
  "  vec4 uEye;\n"                   \
  "  vec4 uFog;\n"                   \
  "  vec4 uGrade;\n"                 \
  "};\n"

// The grading shared by surfaces and sky: data colours are sRGB, light adds up in linear values, and the sum is
// exposed, tone mapped (a fit of the filmic ACES curve) and encoded back to sRGB. Only the shaders of a graded view
// use it (the surfaces built with GRADED, the sky, which only a graded view has), so it asks no uniform whether to.
#define CURBSIDE_GRADE                                                                 \
  "vec3 decode(vec3 c) { return pow(c, vec3(2.2)); }\n"                                \
  "vec3 encode(vec3 c) {\n"                                                            \
  "  c *= uGrade.x;\n"                                                                 \
  "  c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);\n" \
  "  return pow(c, vec3(1.0 / 2.2));\n"                                                \
  "}\n"

// Hemisphere light: the sky's colour from above, the ground's from below.
#define CURBSIDE_HEMISPHERE \
  "vec3 hemisphere(vec3 direction) { return mix(uGroundAmbient.rgb, uSkyAmbient.rgb, direction.y * 0.5 + 0.5); }\n"

namespace curbside {

namespace {

const char* const kSurfaceVertexBody = CURBSIDE_FRAME_BLOCK CURBSIDE_HEMISPHERE R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColour;
layout(location = 11) in vec2 aUvOffset;
layout(location = 12) in vec2 aSurface;
layout(location = 13) in vec3 aEmissive;
out vec3 vWorld;
#ifdef FLAT
flat out vec3 vNormal;
flat out vec3 vAmbient;
#else
out vec3 vNormal;
#endif
out vec2 vUv;
out vec4 vLightSpace;
flat out vec4 vColour;
flat out vec2 vSurface;
flat out vec3 vEmissive;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
#ifdef FLAT
  vNormal = normalize(aNormalMatrix * aNormal);
  vAmbient = hemisphere(vNormal);
#else
  vNormal = aNormalMatrix * aNormal;
#endif
  vUv = aUv + aUvOffset;
  vLightSpace = uLightViewProjection * world;
  // Graded, light adds up in linear values: the copy's colour is decoded once a vertex, its texture once a pixel.
  vColour = vec4(uGrade.y > 0.5 ? pow(aColour.rgb, vec3(2.2)) : aColour.rgb, aColour.a);
  vSurface = aSurface;
  vEmissive = aEmissive;
  gl_Position = uViewProjection * world;
}
)";

// The surface's fragment shader; the SurfaceFeature bits it is built for are defined ahead of it.
const char* const kSurfaceFragmentBody = CURBSIDE_FRAME_BLOCK CURBSIDE_GRADE CURBSIDE_HEMISPHERE R"(
in vec3 vWorld;
#ifdef FLAT
flat in vec3 vNormal;
flat in vec3 vAmbient;
#else
in vec3 vNormal;
#endif
in vec2 vUv;
in vec4 vLightSpace;
flat in vec4 vColour;
flat in vec2 vSurface;
flat in vec3 vEmissive;
uniform sampler2D uTexture;
uniform mediump sampler2DShadow uShadowMap;
out vec4 fragColour;

// One hardware-compared tap: the linear filter already blends the comparisons of its 2 x 2 texels, which softens
// the edge as much as the pixels need at this map size.
float lit() {
  vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  return texture(uShadowMap, vec3(p.xy, p.z - 0.002));
}

void main() {
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
#ifdef GRADED
  texel.rgb = decode(texel.rgb);
#endif
  vec4 base = vColour * texel;
#else
  vec4 base = vColour;
#endif
#ifdef FLAT
  vec3 n = vNormal;
  vec3 light = vAmbient;
#else
  vec3 n = normalize(vNormal);
  vec3 light = hemisphere(n);
#endif
#ifdef SUNLIT
#ifdef SHADOWED
  float shadow = lit();
#else
  float shadow = 1.0;
#endif
  float diffuse = max(dot(n, uToLight.xyz), 0.0);
  light += uLightColour.rgb * diffuse * shadow;
#endif
  vec3 colour = base.rgb * light;
#ifdef GLOSSY
  // Car paint, glass and chrome add the sun's highlight and the sky they mirror.
  float gloss = 1.0 - vSurface.y;
  vec3 toEye = normalize(uEye.xyz - vWorld);
  float shininess = mix(4.0, 400.0, gloss * gloss);
  vec3 f0 = mix(vec3(0.04), base.rgb, vSurface.x);
  float facing = 1.0 - max(dot(n, toEye), 0.0);
  vec3 fresnel = f0 + (1.0 - f0) * facing * facing * facing * facing * facing;
  vec3 shine = 0.6 * hemisphere(reflect(-toEye, n));
#ifdef SUNLIT
  vec3 halfway = normalize(uToLight.xyz + toEye);
  float highlight = pow(max(dot(n, halfway), 0.0), shininess) * (shininess + 8.0) / 25.0;
  shine += uLightColour.rgb * highlight * diffuse * shadow;
#endif
  colour = colour * (1.0 - 0.5 * vSurface.x) + fresnel * gloss * shine;
#endif
  colour += vEmissive;
#ifdef GRADED
  float fog = 1.0 - exp(-distance(vWorld, uEye.xyz) * uFog.a);
  colour = encode(mix(colour, uFog.rgb, fog));
#endif
  fragColour = vec4(colour, base.a);
}
)";

// The version line, then a definition for each SurfaceFeature bit set.
std::string surfaceHead(unsigned features, const char* precision) {
  std::string source = std::string("#version 330 core\n") + precision;
  const std::pair<SurfaceFeature, const char*> names[] = {{kTextured, "TEXTURED"}, {kGlossy, "GLOSSY"},
                                                          {kSunlit, "SUNLIT"},     {kGraded, "GRADED"},
                                                          {kShadowed, "SHADOWED"}, {kFlat, "FLAT"}};
  for (const auto& [feature, name] : names) {
    if (features & feature) source += std::string("#define ") + name + "\n";
  }
  return source;
}

}  // namespace

std::string surfaceVertexShader(unsigned features) { return surfaceHead(features, "") + kSurfaceVertexBody; }

std::string surfaceFragmentShader(unsigned features) {
  return surfaceHead(features, "precision mediump float;\n") + kSurfaceFragmentBody;
}

const char* const kShadowVertexShader = "#version 330 core\n" CURBSIDE_FRAME_BLOCK R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragmentShader = R"(#version 330 core
void main() {}
)";

// The sky: one triangle over the whole view at the far plane, drawn after the opaque surfaces so that only the
// pixels nothing covers pay for it.
const char* const kSkyVertexShader = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
// The ray from the near plane to the far one changes linearly across the screen, so the corners' rays, shared
// out by the rasteriser, give every pixel its own.
void main() {
  vec2 screen = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 near = uInverseViewProjection * vec4(screen, -1.0, 1.0);
  vec4 far = uInverseViewProjection * vec4(screen, 1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(screen, 1.0, 1.0);
}
)";

const char* const kSkyFragmentShader =
    "#version 330 core\nprecision highp float;\n" CURBSIDE_FRAME_BLOCK CURBSIDE_GRADE R"(
in vec3 vRay;
uniform vec3 uZenith;  // the three colours in linear values, decoded once a frame
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uSunCosine;  // of the sun's angular radius
out vec4 fragColour;
void main() {
  vec3 direction = normalize(vRay);
  float up = direction.y;
  vec3 sky = up > 0.0 ? mix(uHorizon, uZenith, pow(up, 0.3)) : mix(uHorizon, uGround, min(-up * 6.0, 1.0));
  float towardSun = max(dot(direction, uToLight.xyz), 0.0);
  vec3 sun = uLightColour.rgb * (smoothstep(uSunCosine - 0.00002, uSunCosine + 0.00002, towardSun) * 12.0 +
                                 pow(towardSun, 300.0) * 0.6 + pow(towardSun, 12.0) * 0.12);
  fragColour = vec4(encode(sky + sun), 1.0);
}
)";

}  // namespace curbside

#undef CURBSIDE_FRAME_BLOCK
#undef CURBSIDE_GRADE
#undef CURBSIDE_HEMISPHERE
