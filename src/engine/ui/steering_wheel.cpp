/*
 * Holds the wheel's angle and reports its position to the bindings. Turning, winding back and
 * disabling all go through setAngle, which limits the angle and notifies on a change; show alone
 * bypasses it.
 */
#include "engine/ui/steering_wheel.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/type_builder.h"

namespace curbside {

void SteeringWheel::turnBy(float degrees) {
  // Stops onFrame from winding the wheel back until letGo or onDisable clears it.
  held_ = true;
  setAngle(angle_ + degrees);
}

void SteeringWheel::show(float position) {
  if (!held_) angle_ = clamp(position, -1.f, 1.f) * maxAngle;
}

void SteeringWheel::onFrame() {
  if (held_ || angle_ == 0.f) return;
  // At the default speed a frame of 1/60 second takes back 9 degrees.
  setAngle(moveTowards(angle_, 0.f, returnSpeed * static_cast<float>(engine().clock().realDeltaTime())));
}

void SteeringWheel::onDisable() {
  held_ = false;
  setAngle(0.f);
}

void SteeringWheel::setAngle(float degrees) {
  const float limited = clamp(degrees, -maxAngle, maxAngle);
  if (limited == angle_) return;
  // Stored before the bindings run, so one that reads position() sees the new value.
  angle_ = limited;
  const float value = position();
  // By index: a bound operation may change this wheel's bindings.
  for (std::size_t i = 0; i < onValueChanged.size(); ++i) {
    if (onValueChanged[i].target) onValueChanged[i].invokeFor(*this, "onValueChanged", value);
  }
}

void SteeringWheel::registerType(TypeRegistry& types) {
  types.add<SteeringWheel>("SteeringWheel")
      .field("maxAngle", &SteeringWheel::maxAngle)
      .field("returnSpeed", &SteeringWheel::returnSpeed)
      .field("onValueChanged", &SteeringWheel::onValueChanged)
      .operation("turnBy", &SteeringWheel::turnBy)
      .operation("letGo", &SteeringWheel::letGo);
}

}  // namespace curbside
