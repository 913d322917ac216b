#pragma once

namespace curbside {

class TypeRegistry;

// Canvas, UiRect, Text, Image, Button, Slider, SteeringWheel and KeyShortcut. Buttons play their click sounds through
// AudioSystem.
void registerUiTypes(TypeRegistry& types);

}  // namespace curbside
