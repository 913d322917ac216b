/*
 * Registers the canvas's sort order, so that scene data can set it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/type_builder.h"

namespace curbside {

void Canvas::registerType(TypeRegistry& types) { types.add<Canvas>("Canvas").field("sortOrder", &Canvas::sortOrder); }

}  // namespace curbside
