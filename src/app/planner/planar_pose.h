#pragma once

#include <cmath>

namespace curbside::app {

// A pose on the ground as the planner sees it: x to the right, z forward (the world's ground axes, metres) and the
// yaw in radians, 0 facing +z and growing toward +x, so that the facing direction is (sin yaw, cos yaw). A positive
// curvature turns toward growing yaw, which is to the vehicle's right while it drives forward; that is the sign of
// the steering that drives it.
struct PlanarPose {
  double x = 0.0;
  double z = 0.0;
  double yaw = 0.0;
};

// `yaw` brought into (-pi, pi].
inline double wrapAngle(double yaw) {
  const double wrapped = std::remainder(yaw, 2.0 * M_PI);
  return wrapped <= -M_PI ? wrapped + 2.0 * M_PI : wrapped;
}

// Where a pose ends after `distance` metres (negative: backward) on an arc of `curvature` (1/m, 0 straight).
inline PlanarPose advance(const PlanarPose& from, double curvature, double distance) {
  if (std::abs(curvature) < 1e-9) {
    return {from.x + std::sin(from.yaw) * distance, from.z + std::cos(from.yaw) * distance, from.yaw};
  }
  const double yaw = from.yaw + curvature * distance;
  return {from.x + (std::cos(from.yaw) - std::cos(yaw)) / curvature,
          from.z + (std::sin(yaw) - std::sin(from.yaw)) / curvature, wrapAngle(yaw)};
}

// How a ground distance (dx, dz) compares with `limit`, from the squares alone: -1 shorter, 1 longer, 0 too close to
// call. Within a hair of the limit the rounding of the squares (or of std::hypot) could tip the answer, so there the
// caller asks std::hypot itself, and every answer is the one std::hypot gives, at the cost of two products.
inline int compareDistance(double dx, double dz, double limit) {
  constexpr double kHair = 1e-9;  // relative; the roundings are below 1e-15
  if (!(limit > 0.0)) return 0;   // the squares of a limit below zero say nothing
  const double square = dx * dx + dz * dz;
  const double limitSquare = limit * limit;
  if (square < limitSquare * (1.0 - kHair)) return -1;
  if (square > limitSquare * (1.0 + kHair)) return 1;
  return 0;  // and not a number
}

// Whether std::hypot(dx, dz) < limit.
inline bool shorterThan(double dx, double dz, double limit) {
  const int compared = compareDistance(dx, dz, limit);
  return compared < 0 || (compared == 0 && std::hypot(dx, dz) < limit);
}

// Whether std::hypot(dx, dz) <= limit.
inline bool notLongerThan(double dx, double dz, double limit) {
  const int compared = compareDistance(dx, dz, limit);
  return compared < 0 || (compared == 0 && std::hypot(dx, dz) <= limit);
}

// One stretch of driving: an arc of constant curvature, forward for a positive distance, backward for a negative.
struct Motion {
  double curvature = 0.0;  // 1/m
  double distance = 0.0;   // m
};

}  // namespace curbside::app
