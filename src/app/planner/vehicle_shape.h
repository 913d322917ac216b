#pragma once

#include <cmath>

namespace curbside::app {

// What the planner needs of a vehicle, measured from the middle of its rear axle, the point that follows the
// planned path (a car turns about a point on that axle's line).
struct VehicleShape {
  double wheelbase = 2.6;      // m, rear axle to front axle
  double steeringLock = 0.61;  // rad of the steered wheels at full lock
  double front = 3.3;          // m from the rear axle forward to the front of the body
  double rear = 0.9;           // m from the rear axle back to the rear of the body
  double halfWidth = 0.9;      // m

  // 1/m of the tightest turn.
  double maxCurvature() const { return std::tan(steeringLock) / wheelbase; }
};

}  // namespace curbside::app
