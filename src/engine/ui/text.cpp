/*
 * Registers the label type with its text, size, colour and alignment, so that scene data can set
 * them.
 */
#include "engine/ui/text.h"

#include "engine/core/type_builder.h"

namespace curbside {

void Text::registerType(TypeRegistry& types) {
  types.add<Text>("Text")
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("colour", &Text::colour)
      .field("alignment", &Text::alignment);
}

}  // namespace curbside
