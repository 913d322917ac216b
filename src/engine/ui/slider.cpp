/*
 * Keeps a slider's value inside its limits and reports changes. Dragging and bound calls come
 * through setValue, which notifies; a loaded value is stored as it is and constrained when read.
 */
#include "engine/ui/slider.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/type_builder.h"

namespace curbside {

void Slider::setValue(float value) {
  const float constrained = constrain(value);
  // Compared after limiting, so dragging on past an end already reached notifies nobody.
  if (constrained == this->value()) return;
  value_ = constrained;
  // By index: a bound operation may change this slider's bindings.
  for (std::size_t i = 0; i < onValueChanged.size(); ++i)
    onValueChanged[i].invokeFor(*this, "onValueChanged", constrained);
}

float Slider::constrain(float value) const {
  // Limits before rounding: with whole numbers from 0 to 10, 12.4 gives 10 and 2.5 gives 2.
  const float limited = clamp(value, minValue, maxValue);
  return wholeNumbers ? static_cast<float>(roundHalfToEven(limited)) : limited;
}

void Slider::registerType(TypeRegistry& types) {
  types.add<Slider>("Slider")
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .property<float>("value", &Slider::value, &Slider::loadValue)
      .field("onValueChanged", &Slider::onValueChanged)
      .operation("setValue", &Slider::setValue);
}

}  // namespace curbside
