#pragma once

#include <glm/glm.hpp>

namespace curbside {

// What every draw call of one view shares, in the std140 layout of the shaders' "Frame" block: uploaded once a
// view instead of once a draw.
struct FrameState {
  glm::mat4 viewProjection{1.f};
  glm::mat4 lightViewProjection{1.f};
  glm::vec4 skyAmbient{0.f};
  glm::vec4 groundAmbient{0.f};
  glm::vec4 lightColour{0.f};
  glm::vec4 toLight{0.f, 1.f, 0.f, 0.f};
  glm::vec4 eye{0.f};  // the camera's position, for highlights
  glm::vec4 fog{0.f};  // colour, and density per metre (0: none)
  // x: exposure; y: 1 to grade the picture (sRGB colours lit linearly, tone mapped, encoded), 0 to draw as given.
  glm::vec4 grade{1.f, 0.f, 0.f, 0.f};
};

// The GL uniform buffer holding the FrameState, bound to the block binding the shaders' "Frame" uses. Needs a
// current GL context from construction to destruction.
class FrameUniforms {
 public:
  static constexpr unsigned kBinding = 0;

  FrameUniforms();
  ~FrameUniforms();
  FrameUniforms(const FrameUniforms&) = delete;
  FrameUniforms& operator=(const FrameUniforms&) = delete;

  void upload(const FrameState& state);

 private:
  unsigned buffer_ = 0;
};

}  // namespace curbside
