#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/operation_call.h"

namespace curbside {

class TypeRegistry;

// A value between `minValue` and `maxValue` that the player drags; with `wholeNumbers` it moves in whole
// steps. A change of the value passes the new value to every `onValueChanged` binding, in order.
class Slider : public Behaviour {
 public:
  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;
  std::vector<ValueCall> onValueChanged;

  // The value as it stands within the current limits, so a value from data or changed limits never read
  // outside them.
  float value() const { return constrain(value_); }
  // Limits and, with wholeNumbers, rounds (a half to the even neighbour), then notifies when the value changed.
  void setValue(float value);
  // Sets the value as setValue does, without notifying: for code that shows a value it holds itself.
  void showValue(float value) { value_ = constrain(value); }

  static void registerType(TypeRegistry& types);

 private:
  float constrain(float value) const;
  // Data sets the value before the bindings resolve, so loading never notifies.
  void loadValue(float value) { value_ = value; }

  float value_ = 0.f;
};

}  // namespace curbside
