#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace curbside {

class TypeRegistry;

// A rectangle on the reference canvas, in reference pixels with the origin at the top-left corner and y down.
struct UiArea {
  glm::vec2 min{0.f};  // top-left corner
  glm::vec2 size{0.f};
};

// Where a widget's object sits on the reference canvas: its centre is the point `anchor` of the canvas (a
// fraction of its width and height: [0, 0] the top-left corner, [1, 1] the bottom-right one) moved by
// `position`, and it is `size` large. Rectangles do not nest: each is placed on the whole canvas, so a layout
// anchored to a corner stays in that corner whatever the window's shape.
class UiRect : public Component {
 public:
  glm::vec2 anchor{0.5f};
  glm::vec2 position{0.f};  // reference pixels, y down
  glm::vec2 size{100.f};    // reference pixels

  UiArea area() const;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
