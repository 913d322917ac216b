/*
 * Computes where a widget lies on the reference canvas and registers the fields that decide it.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/type_builder.h"
#include "engine/ui/canvas.h"

namespace curbside {

UiArea UiRect::area() const {
  // Anchor (0, 0), position (60, 40) and size (100, 50) put the centre at (60, 40) and the
  // top-left corner at (10, 15).
  const glm::vec2 centre = anchor * Canvas::kReferenceSize + position;
  return {centre - size * 0.5f, size};
}

void UiRect::registerType(TypeRegistry& types) {
  types.add<UiRect>("UiRect")
      .field("anchor", &UiRect::anchor)
      .field("position", &UiRect::position)
      .field("size", &UiRect::size);
}

}  // namespace curbside
