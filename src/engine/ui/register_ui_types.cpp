/*
 * Hands one TypeRegistry to the registerType of each UI type in turn, so that a single call makes
 * them all known; a further type needs its own line here.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace curbside {

void registerUiTypes(TypeRegistry& types) {
  Canvas::registerType(types);
  UiRect::registerType(types);
  Text::registerType(types);
  Image::registerType(types);
  Button::registerType(types);
  Slider::registerType(types);
  SteeringWheel::registerType(types);
  KeyShortcut::registerType(types);
}

}  // namespace curbside
