#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>

// The world's conventions in one place. Units are metres and degrees; radians never leave math.cpp.
// Axes: y up, +z forward, +x right. Euler angles are (pitch about x, yaw about y, roll about z) in degrees,
// applied roll first, then pitch, then yaw. Positive pitch tilts +z down, positive yaw turns +z toward +x
// (clockwise seen from above), positive roll turns +x toward +y.
namespace curbside {

inline constexpr glm::vec3 kWorldUp{0.f, 1.f, 0.f};
inline constexpr glm::vec3 kWorldForward{0.f, 0.f, 1.f};
inline constexpr glm::vec3 kWorldRight{1.f, 0.f, 0.f};

struct Pose {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

glm::quat fromEuler(glm::vec3 degrees);
// Each angle lies in [0, 360): a rotation tilted 10 degrees upward reads pitch 350. At pitch 90 or 270 (looking
// straight down or up) yaw and roll turn about the same axis; the whole turn is then read as yaw with roll 0.
glm::vec3 toEuler(const glm::quat& rotation);

// The rotation whose +z points along `forward` and whose +y leans toward `up`. A zero forward gives identity.
// When forward is parallel to up (or up is zero) the up hint says nothing; the result is then the shortest turn
// from +z to forward, so looking straight down still looks down.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = kWorldUp);

// A pose turned by `degrees` about the line through `point` along `axis` (right-hand sense of the axis, so
// about +y a positive angle is a positive yaw). A zero axis leaves the pose as it is.
Pose rotateAround(glm::vec3 position, const glm::quat& rotation, glm::vec3 point, glm::vec3 axis, float degrees);

// Moves `current` toward `target` by at most `maxDelta` without overshooting; a negative step moves away.
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

// The shortest signed turn from angle a to angle b, in (-180, 180]; exactly opposite angles give +180.
float deltaAngle(float a, float b);
// From a toward b along the shorter way; t is clamped to [0, 1]. The result is a + a part of deltaAngle(a, b),
// not wrapped into [0, 360), so it stays continuous with a.
float lerpAngle(float a, float b, float t);
// Turns `current` toward `target` along the shorter way by at most `maxDelta` degrees. Like lerpAngle the result
// is continuous with current: moving from 350 to 10 by 30 gives 370, not 10.
float moveTowardsAngle(float current, float target, float maxDelta);

// True when the two points are less than 1e-5 apart.
bool approxEqual(glm::vec3 a, glm::vec3 b);

// Rounds to the nearest whole number, a half going to the even neighbour: 0.5 -> 0, 1.5 -> 2, -1.5 -> -2.
// The result stays a double so that every input, infinities and NaN included, has a defined result; callers
// convert it to the integer type they count in.
double roundHalfToEven(double value);

// `value` limited to [lo, hi]; when lo > hi, lo wins. The type comes from `value` alone, so clamp(speed, 0, 1)
// clamps a float between int literals.
template <class T>
requires std::is_arithmetic_v<T>
constexpr T clamp(T value, std::type_identity_t<T> lo, std::type_identity_t<T> hi) {
  if (value > hi) value = hi;
  return value < lo ? lo : value;
}
float clamp01(float value);

// `t` wrapped into [0, length) for length > 0: repeat(-30, 360) is 330.
float repeat(float t, float length);

// Where `value` lies between a and b as a fraction clamped to [0, 1]; 0 when a equals b.
float inverseLerp(float a, float b, float value);

}  // namespace curbside
