#pragma once

#include <glm/glm.hpp>

namespace curbside {

// How the 1280 x 720 reference canvas sits in a window: scaled evenly to the largest size that fits, centred, so a
// window of another shape shows bars beside or above it (letterboxing) and nothing is stretched.
struct CanvasFit {
  float scale = 1.f;      // window points per reference pixel
  glm::vec2 offset{0.f};  // window point of the canvas's top-left corner

  static CanvasFit forWindow(glm::vec2 windowSize);

  glm::vec2 toWindow(glm::vec2 reference) const { return offset + reference * scale; }
  glm::vec2 toReference(glm::vec2 window) const { return (window - offset) / scale; }
};

}  // namespace curbside
