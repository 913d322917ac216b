#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace curbside {

class TypeRegistry;

// The root of a screen layout. Everything below it is laid out on a reference canvas of 1280 x 720 pixels
// that is scaled to the window, so the layout looks the same at any window size. Canvases draw in order of
// `sortOrder`, a higher one over a lower one; inactive or disabled, the canvas and all below it are not drawn.
class Canvas : public Behaviour {
 public:
  static constexpr glm::vec2 kReferenceSize{1280.f, 720.f};

  int sortOrder = 0;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
