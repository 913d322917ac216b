#include "engine/core/math.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace curbside {

namespace {

// A forward axis this close to vertical (cos(pitch) below it) is as straight up or down as float precision tells.
constexpr float kGimbalLockCosine = 1e-5f;

float degreesInCircle(float radians) { return repeat(glm::degrees(radians), 360.f); }

}  // namespace

glm::quat fromEuler(glm::vec3 degrees) {
  // A swing about x alone (a leg, a barrier arm, no turn at all): the product below then works out to
  // (cos, sin + 0, +0, +0) of the half angle, to the bit, so it is given directly. Only exact +0 for the other two
  // angles qualifies, and a finite pitch: a -0 or a NaN carries its sign or its NaN into the other components.
  if (std::bit_cast<std::uint32_t>(degrees.y) == 0 && std::bit_cast<std::uint32_t>(degrees.z) == 0 &&
      std::isfinite(degrees.x)) {
    const float half = glm::radians(degrees.x) * 0.5f;
    return glm::quat(std::cos(half), std::sin(half) + 0.f, 0.f, 0.f);
  }
  const glm::quat yaw = glm::angleAxis(glm::radians(degrees.y), kWorldUp);
  const glm::quat pitch = glm::angleAxis(glm::radians(degrees.x), kWorldRight);
  const glm::quat roll = glm::angleAxis(glm::radians(degrees.z), kWorldForward);
  return yaw * pitch * roll;
}

// With R = yaw * pitch * roll the forward axis is (cos p sin y, -sin p, cos p cos y): it gives pitch and yaw.
// Roll is what remains once those two are undone, which stays exact as the forward axis nears vertical.
glm::vec3 toEuler(const glm::quat& rotation) {
  const glm::quat q = glm::normalize(rotation);
  const glm::vec3 forward = q * kWorldForward;
  const float cosPitch = glm::length(glm::vec2(forward.x, forward.z));
  const float pitch = glm::degrees(std::atan2(-forward.y, cosPitch));
  if (cosPitch < kGimbalLockCosine) {
    // Roll is put at 0, so the right axis is the yawed +x: (cos y, 0, -sin y).
    const glm::vec3 right = q * kWorldRight;
    return {repeat(pitch, 360.f), degreesInCircle(std::atan2(-right.z, right.x)), 0.f};
  }
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  const glm::quat roll = glm::conjugate(fromEuler({pitch, yaw, 0.f})) * q;
  return {repeat(pitch, 360.f), repeat(yaw, 360.f), degreesInCircle(2.f * std::atan2(roll.z, roll.w))};
}

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
  const float forwardLength = glm::length(forward);
  if (!(forwardLength > 0.f) || !std::isfinite(forwardLength)) return glm::quat(1.f, 0.f, 0.f, 0.f);
  const glm::vec3 f = forward / forwardLength;
  const glm::vec3 side = glm::cross(up, f);
  const float sideLength = glm::length(side);
  if (!(sideLength > 1e-6f * glm::length(up))) return glm::quat(kWorldForward, f);
  const glm::vec3 right = side / sideLength;
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(f, right), f)));
}

Pose rotateAround(glm::vec3 position, const glm::quat& rotation, glm::vec3 point, glm::vec3 axis, float degrees) {
  const float axisLength = glm::length(axis);
  if (!(axisLength > 0.f)) return {position, rotation};
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), axis / axisLength);
  return {point + turn * (position - point), glm::normalize(turn * rotation)};
}

float moveTowards(float current, float target, float maxDelta) {
  const float difference = target - current;
  if (std::abs(difference) <= maxDelta) return target;
  return current + (difference > 0.f ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
  const glm::vec3 difference = target - current;
  const float distance = glm::length(difference);
  if (distance <= maxDelta || distance == 0.f) return target;
  return current + difference * (maxDelta / distance);
}

float deltaAngle(float a, float b) {
  const float difference = repeat(b - a, 360.f);
  return difference > 180.f ? difference - 360.f : difference;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowardsAngle(float current, float target, float maxDelta) {
  return current + moveTowards(0.f, deltaAngle(current, target), maxDelta);
}

bool approxEqual(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 difference = a - b;
  return glm::dot(difference, difference) < 1e-10f;
}

double roundHalfToEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

float clamp01(float value) { return clamp(value, 0.f, 1.f); }

float repeat(float t, float length) {
  // fmod is exact; only adding length to a tiny negative remainder can round up to length itself.
  float wrapped = std::fmod(t, length);
  if (wrapped < 0.f) wrapped += length;
  return wrapped < length ? wrapped : 0.f;
}

float inverseLerp(float a, float b, float value) {
  if (a == b) return 0.f;
  return clamp01((value - a) / (b - a));
}

}  // namespace curbside
