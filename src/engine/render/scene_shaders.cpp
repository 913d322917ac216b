#include "engine/render/scene_shaders.h"

namespace curbside {

const char* const kSurfaceVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLightSpace;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv + uUvOffset;
  vLightSpace = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

const char* const kSurfaceFragmentShader = R"(#version 330 core
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLightSpace;
uniform vec4 uColour;
uniform sampler2D uTexture;
uniform mediump sampler2DShadow uShadowMap;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec4 fragColour;

// Four hardware-compared taps, each already filtered over its 2 x 2 texels.
float lit() {
  vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float depth = p.z - 0.002;
  float sum = texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * texel, depth));
  sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * texel, depth));
  sum += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * texel, depth));
  sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * texel, depth));
  return sum * 0.25;
}

void main() {
  vec4 base = uColour * texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  float diffuse = max(dot(n, uToLight), 0.0);
  vec3 light = ambient + uLightColour * diffuse * lit();
  fragColour = vec4(base.rgb * light, base.a);
}
)";

const char* const kShadowVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragmentShader = R"(#version 330 core
void main() {}
)";

}  // namespace curbside
