/*
 * Works out a full vehicle definition from the printed figures: most are copied, while springs,
 * damping and wheel mounts are derived from mass and dimensions. Fields the sheet doesn't have
 * keep the defaults of VehicleDefinition.
 */
#include "vehicle/vehicle_data_sheet.h"

#include <cmath>

namespace curbside::vehicle {
namespace {

constexpr float kGravity = 9.81f;  // m/s²

float roundTo(float value, float step) { return std::round(value / step) * step; }

}  // namespace

VehicleDefinition VehicleDataSheet::definition() const {
  VehicleDefinition out;
  out.mass = mass;
  out.engineTorque = engineTorque;
  out.topSpeed = topSpeed;
  out.gearRatios = gearRatios;
  out.finalDriveRatio = finalDriveRatio;
  out.brakeTorque = brakeTorque;
  out.wheelGrip = wheelGrip;
  out.steeringAngle = steeringAngle;
  out.steeringSpeed = steeringSpeed;
  out.fullLockSpeed = fullLockSpeed;
  out.throttleRiseTime = throttleRiseTime;
  out.wheelRadius = wheelRadius;
  out.suspensionRestLength = suspensionRestLength;
  const float cornerLoad = mass * kGravity / 4.f;
  // Each spring carries a quarter of the weight at the static sag: 1200 kg gives 2943 N over 0.081
  // m, about 36333, rounded to 36300 N/m.
  out.suspensionStiffness = roundTo(cornerLoad / (suspensionRestLength * kStaticSag), 100.f);
  out.suspensionDamping = roundTo(out.suspensionStiffness * 0.1f, 10.f);
  // The mount is the top of the suspension: the wheel's radius above the road plus the travel left after the sag.
  const float mount = wheelRadius + suspensionRestLength * (1.f - kStaticSag);
  const float halfTrack = track / 2.f;
  const float halfBase = wheelbase / 2.f;
  out.wheels = {
      {{-halfTrack, mount, halfBase}, true, false},
      {{halfTrack, mount, halfBase}, true, false},
      {{-halfTrack, mount, -halfBase}, false, true},
      {{halfTrack, mount, -halfBase}, false, true},
  };
  return out;
}

}  // namespace curbside::vehicle
