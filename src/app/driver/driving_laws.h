#pragma once

#include <glm/glm.hpp>

namespace curbside::app {

// The driver's closed-loop rules, as plain functions of what it sees. Speeds are km/h, distances metres, angles
// degrees, positions on the ground plane (x, z) with +z forward and +x right.

// What a vehicle's shape means for steering it.
struct SteeringGeometry {
  float wheelbase = 2.6f;      // m, from the rear axle to the steered axle
  float rearAxle = -1.3f;      // m, of the rear axle along the vehicle's forward axis from its origin
  float steeringAngle = 35.f;  // degrees of the steered wheels at full lock
};

// The steering (-1 full left .. 1 full right) that turns a vehicle at `position` heading along `forward` (both on
// the ground) onto an arc through `aim`, from its rear axle (pure pursuit); full lock toward an aim behind it.
float steeringToward(glm::vec2 position, glm::vec2 forward, glm::vec2 aim, const SteeringGeometry& geometry);

enum class SteeringButton { None, Left, Right };

// Which steering button to hold so that the vehicle's steering, which follows a held button at its steering speed
// and winds back to the middle when none is held, stays close to `wanted`.
SteeringButton steeringButtonFor(float current, float wanted);

// The highest speed from which a vehicle can still slow to `arrivalSpeed` within `distance` at `deceleration`
// m/s².
float approachSpeed(float distance, float arrivalSpeed, float deceleration);

struct Pedals {
  bool throttle = false;
  bool brake = false;
};

// The pedals that keep `speed` near `target`: throttle below it, brake well above it (or when the target is to
// stand still), neither in between, where the vehicle rolls.
Pedals pedalsFor(float speed, float target);

}  // namespace curbside::app
