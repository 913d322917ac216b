/*
 * Works out revs, drive force and gear choice from a vehicle definition, keeping no state. Road
 * speed gives the engaged revs through the wheel size and both ratios, and revs in turn limit the
 * drive and decide the shifts. Gear and revs come in as arguments and new values go out as
 * results, so the caller has to keep them between steps.
 */
#include "vehicle/drivetrain.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/math.h"

namespace curbside::vehicle::drivetrain {

namespace {

constexpr float kFreeRevRate = 6000.f;  // rev/min per second an unloaded engine climbs or falls
constexpr float kSecondsPerMinute = 60.f;

}  // namespace

// Gives -1 for an empty gear list, so gearRatio checks for that before it indexes.
int lastForwardGear(const VehicleDefinition& definition) { return static_cast<int>(definition.gearRatios.size()) - 1; }

float gearRatio(const VehicleDefinition& definition, int gear) {
  if (gear < 0) return definition.reverseGearRatio;
  if (definition.gearRatios.empty()) return 0.f;
  return definition.gearRatios[static_cast<std::size_t>(std::min(gear, lastForwardGear(definition)))];
}

float engagedRpm(const VehicleDefinition& definition, int gear, float forwardSpeed) {
  // Speed over circumference is turns per second: 10 m/s on a 0.5 m radius is about 3.18, or 191
  // rev/min. The radius must not be zero.
  const float wheelRpm = std::abs(forwardSpeed) / (2.f * glm::pi<float>() * definition.wheelRadius) * kSecondsPerMinute;
  const float rpm = wheelRpm * gearRatio(definition, gear) * definition.finalDriveRatio;
  return clamp(rpm, definition.idleRpm, definition.maxRpm);
}

// A step of 0.02 s moves the revs by at most 120. An engine that is not running falls toward 0
// rather than idle.
float freeRpm(const VehicleDefinition& definition, float rpm, float throttle, bool running, float seconds) {
  const float target = running ? definition.idleRpm + throttle * (definition.maxRpm - definition.idleRpm) : 0.f;
  return moveTowards(rpm, target, kFreeRevRate * seconds);
}

float driveForce(const VehicleDefinition& definition, int gear, float throttle, float rpm, float forwardSpeed) {
  const float topSpeed = gear < 0 ? definition.reverseTopSpeed : definition.topSpeed;
  const float direction = gear < 0 ? -1.f : 1.f;
  // Speed is measured along the gear's own direction, so rolling backwards in a forward gear
  // counts as negative and does not reach a positive top speed.
  if (rpm >= definition.maxRpm || forwardSpeed * direction * kMetresPerSecondToKmh >= topSpeed) return 0.f;
  const float wheelTorque =
      throttle * definition.engineTorque * gearRatio(definition, gear) * definition.finalDriveRatio;
  return direction * wheelTorque / definition.wheelRadius;
}

// Gear 0 does not drop into reverse, and the last gear has nothing above it.
int automaticGear(const VehicleDefinition& definition, int gear, float rpm) {
  if (gear < 0) return gear;
  if (rpm >= definition.shiftUpRpm && gear < lastForwardGear(definition)) return gear + 1;
  if (rpm <= definition.shiftDownRpm && gear > 0) return gear - 1;
  return gear;
}

float revShare(const VehicleDefinition& definition, float rpm) {
  return inverseLerp(definition.idleRpm, definition.maxRpm, rpm);
}

}  // namespace curbside::vehicle::drivetrain
