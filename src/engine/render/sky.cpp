/*
 * Registers the sky's colours, sun size, fog distance and exposure under the names that scene data
 * uses for them.
 */
#include "engine/render/sky.h"

#include "engine/core/type_builder.h"

namespace curbside {

void Sky::registerType(TypeRegistry& types) {
  types.add<Sky>("Sky")
      .field("zenith", &Sky::zenith)
      .field("horizon", &Sky::horizon)
      .field("ground", &Sky::ground)
      .field("sunSize", &Sky::sunSize)
      .field("fogDistance", &Sky::fogDistance)
      .field("exposure", &Sky::exposure);
}

}  // namespace curbside
