/*
 * Checks the driver's arithmetic as pure functions, without engine or scene: where to steer for an
 * aim point, which steering button to hold for that, how fast to approach a point and which pedal
 * keeps a speed. Positions are (x, z) pairs, steering runs from -1 for full left to 1 for full
 * right, and speeds are in km/h.
 */
#include "app/driver/driving_laws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curbside::app {
namespace {

constexpr glm::vec2 kNorth{0, 1};

TEST(DrivingLawsTest, SteersTowardTheAimOnTheSideItLiesAndHarderTheSharperTheTurn) {
  const SteeringGeometry geometry;  // 2.6 m wheelbase, rear axle 1.3 m behind the origin, 35 degrees of lock
  EXPECT_NEAR(steeringToward({0, 0}, kNorth, {0, 10}, geometry), 0.f, 1e-6f) << "dead ahead";
  const float gentleRight = steeringToward({0, 0}, kNorth, {1, 10}, geometry);
  const float sharpRight = steeringToward({0, 0}, kNorth, {4, 6}, geometry);
  EXPECT_GT(gentleRight, 0.f) << "+x is to the right of a vehicle heading +z";
  EXPECT_GT(sharpRight, gentleRight);
  // Mirroring the aim across the heading flips only the sign.
  EXPECT_FLOAT_EQ(steeringToward({0, 0}, kNorth, {-1, 10}, geometry), -gentleRight);
  EXPECT_FLOAT_EQ(steeringToward({0, 0}, kNorth, {10, -5}, geometry), 1.f) << "behind and right: full lock";
  EXPECT_NEAR(steeringToward({5, 5}, {1, 0}, {6, 4}, geometry), steeringToward({0, 0}, kNorth, {1, 1}, geometry), 1e-5f)
      << "the same turn heading east, where the right is -z";
}

TEST(DrivingLawsTest, PurePursuitFollowsTheArcThroughTheAim) {
  // An aim 5 m ahead and 5 m to the right of the rear axle lies on a circle of radius 5 m: atan(wheelbase / 5).
  SteeringGeometry geometry;
  // Puts the rear axle at the vehicle's origin, so the aim (5, 5) is measured from the axle
  // itself. With the 2.6 m wheelbase the angle is atan(2.6 / 5), about 27.5 degrees, or 0.79 of
  // the 35 degree lock, which stays clear of full lock.
  geometry.rearAxle = 0.f;
  const float expectedDegrees = glm::degrees(std::atan(geometry.wheelbase / 5.f));
  EXPECT_NEAR(steeringToward({0, 0}, kNorth, {5, 5}, geometry), expectedDegrees / geometry.steeringAngle, 1e-5f);
}

TEST(DrivingLawsTest, HoldsTheSteeringButtonTowardTheWantedSteeringAndLetsTheWheelCentreItself) {
  struct Case {
    float current;
    float wanted;
    SteeringButton button;
  };
  // A button is held only while the wheel is short of the wanted steering. At 0.6 for 0.5 none is
  // held and self-centring brings the wheel back. In the last case 0.01 lies to the right of -0.4,
  // yet no button is held, as so small a steering is left to centring too.
  const Case cases[] = {
      {0.f, 0.5f, SteeringButton::Right},   {0.4f, 0.5f, SteeringButton::Right}, {0.6f, 0.5f, SteeringButton::None},
      {-0.3f, 0.5f, SteeringButton::Right}, {0.f, -0.5f, SteeringButton::Left},  {-0.6f, -0.5f, SteeringButton::None},
      {0.3f, -0.5f, SteeringButton::Left},  {0.4f, 0.f, SteeringButton::None},   {-0.4f, 0.01f, SteeringButton::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " toward " + std::to_string(c.wanted));
    EXPECT_EQ(steeringButtonFor(c.current, c.wanted), c.button);
  }
}

TEST(DrivingLawsTest, PlansTheApproachSpeedFromTheDistanceLeft) {
  EXPECT_FLOAT_EQ(approachSpeed(0.f, 0.f, 1.f), 0.f);
  // The root of 2 * 1 * 8 is 4 m/s, which is 14.4 km/h.
  EXPECT_NEAR(approachSpeed(8.f, 0.f, 1.f), 4.f * 3.6f, 1e-4f) << "sqrt(2 a d) m/s, in km/h";
  EXPECT_NEAR(approachSpeed(0.f, 10.f, 1.f), 10.f, 1e-4f);
  EXPECT_GT(approachSpeed(5.f, 10.f, 1.f), 10.f);
  // A negative distance must give zero; the bare root would be NaN.
  EXPECT_FLOAT_EQ(approachSpeed(-3.f, 0.f, 1.f), 0.f) << "past the point";
}

TEST(DrivingLawsTest, PedalsKeepTheSpeedInABandAroundTheTarget) {
  struct Case {
    float speed;
    float target;
    bool throttle;
    bool brake;
  };
  // For a target of 10, 9.4 takes throttle, 9.7 and 11.9 coast, and 12.1 brakes, so the band
  // reaches further above the target than below. A target of 0 brakes even at a standstill, and
  // rolling backward counts as too slow.
  const Case cases[] = {
      {0.f, 10.f, true, false},   {9.4f, 10.f, true, false}, {9.7f, 10.f, false, false}, {11.9f, 10.f, false, false},
      {12.1f, 10.f, false, true}, {-2.f, 10.f, true, false}, {0.f, 0.f, false, true},    {3.f, 0.f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.speed) + " for " + std::to_string(c.target));
    const Pedals pedals = pedalsFor(c.speed, c.target);
    EXPECT_EQ(pedals.throttle, c.throttle);
    EXPECT_EQ(pedals.brake, c.brake);
  }
}

}  // namespace
}  // namespace curbside::app
