#include "app/driver/driving_laws.h"

#include <algorithm>
#include <cmath>

namespace curbside::app {

namespace {

constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kCentred = 0.02f;       // wanted steering this close to the middle lets go of both buttons
constexpr float kThrottleBelow = 0.5f;  // km/h under the target before the throttle goes down
constexpr float kBrakeAbove = 2.f;      // km/h over the target before the brake goes down
constexpr float kStandStill = 0.05f;    // km/h; a target below this means stop
constexpr float kShortestArm = 0.5f;    // m; an aim closer than this to the rear axle is taken at this distance

}  // namespace

float steeringToward(glm::vec2 position, glm::vec2 forward, glm::vec2 aim, const SteeringGeometry& geometry) {
  const float forwardLength = glm::length(forward);
  if (forwardLength <= 0.f) return 0.f;
  const glm::vec2 heading = forward / forwardLength;
  const glm::vec2 rearAxle = position + heading * geometry.rearAxle;
  const glm::vec2 toAim = aim - rearAxle;
  const float arm = std::max(glm::length(toAim), kShortestArm);
  const glm::vec2 right{heading.y, -heading.x};
  const float side = glm::dot(right, toAim);
  // Pure pursuit turns gently toward an aim far behind; a driver turns as hard as the wheels allow.
  if (glm::dot(heading, toAim) < 0.f) return side < 0.f ? -1.f : 1.f;
  const float alpha = std::atan2(side, glm::dot(heading, toAim));
  const float wheelDegrees = glm::degrees(std::atan2(2.f * geometry.wheelbase * std::sin(alpha), arm));
  return std::clamp(wheelDegrees / geometry.steeringAngle, -1.f, 1.f);
}

SteeringButton steeringButtonFor(float current, float wanted) {
  if (std::abs(wanted) < kCentred) return SteeringButton::None;
  if (wanted > 0.f) return current < wanted ? SteeringButton::Right : SteeringButton::None;
  return current > wanted ? SteeringButton::Left : SteeringButton::None;
}

float approachSpeed(float distance, float arrivalSpeed, float deceleration) {
  const float arrival = arrivalSpeed / kKmhPerMetrePerSecond;
  return std::sqrt(arrival * arrival + 2.f * deceleration * std::max(distance, 0.f)) * kKmhPerMetrePerSecond;
}

Pedals pedalsFor(float speed, float target) {
  if (target < kStandStill) return {false, true};
  if (speed < target - kThrottleBelow) return {true, false};
  if (speed > target + kBrakeAbove) return {false, true};
  return {};
}

}  // namespace curbside::app
