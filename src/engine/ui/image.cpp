/*
 * Keeps the fill amount within 0 to 1 and registers the image's data. fillAmount is registered
 * with its setter, so a 1.4 written through it is stored as 1.
 */
#include "engine/ui/image.h"

#include "engine/core/math.h"
#include "engine/core/type_builder.h"

namespace curbside {

void Image::setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

void Image::registerType(TypeRegistry& types) {
  types.add<Image>("Image")
      .field("sprite", &Image::sprite)
      .field("colour", &Image::colour)
      .field("blocksPointer", &Image::blocksPointer)
      .field("mirrored", &Image::mirrored)
      .property<float>("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

}  // namespace curbside
