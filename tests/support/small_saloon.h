#pragma once

#include <cmath>

#include "app/planner/vehicle_shape.h"

namespace curbside::app::test {

// A small saloon: 2.45 m between the axles, 36 degrees of lock, 3.9 m long and 1.7 m wide, its rear axle 0.725 m
// from the back.
inline VehicleShape smallSaloon() {
  VehicleShape shape;
  shape.wheelbase = 2.45;
  shape.steeringLock = 36.0 * M_PI / 180.0;
  shape.front = 3.175;
  shape.rear = 0.725;
  shape.halfWidth = 0.85;
  return shape;
}

}  // namespace curbside::app::test
