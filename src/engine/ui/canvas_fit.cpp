/*
 * Fits the canvas by the smaller ratio: a 1600 x 720 window gives scale 1 and offset (160, 0).
 */
#include "engine/ui/canvas_fit.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace curbside {

CanvasFit CanvasFit::forWindow(glm::vec2 windowSize) {
  const glm::vec2 ratios = windowSize / Canvas::kReferenceSize;
  // The floor keeps toReference from dividing by zero when the window has no size.
  const float scale = std::max(std::min(ratios.x, ratios.y), 1e-3f);
  return {scale, (windowSize - Canvas::kReferenceSize * scale) * 0.5f};
}

}  // namespace curbside
