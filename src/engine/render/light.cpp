/*
 * Registers the light's colour and intensity as named fields of its type.
 */
#include "engine/render/light.h"

#include "engine/core/type_builder.h"

namespace curbside {

void Light::registerType(TypeRegistry& types) {
  types.add<Light>("Light").field("colour", &Light::colour).field("intensity", &Light::intensity);
}

}  // namespace curbside
