#include "app/driver/path_follower.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curbside::app {
namespace {

VehicleShape saloon() {
  VehicleShape shape;
  shape.wheelbase = 2.6;
  shape.steeringLock = 35.0 * M_PI / 180.0;
  return shape;
}

// Straight ahead along +z from 0 to `forward`, then straight back to `back`, points 0.2 m apart.
std::vector<PathPoint> forwardThenBack(double forward, double back) {
  std::vector<PathPoint> points{{{0, 0, 0}, false}};
  for (double z = 0.2; z <= forward + 1e-9; z += 0.2) points.push_back({{0, z, 0}, false});
  for (double z = forward - 0.2; z >= back - 1e-9; z -= 0.2) points.push_back({{0, z, 0}, true});
  return points;
}

std::vector<PathPoint> straightAhead(double length) { return forwardThenBack(length, length); }

TEST(PathFollowerTest, DrivesEachStretchInItsDirectionAndArrivesAtItsEnd) {
  PathFollower follower(forwardThenBack(10.0, 4.0), saloon());
  EXPECT_FALSE(follower.reverse());
  EXPECT_EQ(follower.follow({0, 0, 0}).status, FollowStep::Status::Driving);
  EXPECT_GT(follower.follow({0, 2, 0}).speed, 5.f);
  EXPECT_LT(follower.follow({0, 9.5, 0}).speed, 4.f) << "slows toward the change of direction";
  EXPECT_EQ(follower.follow({0, 9.95, 0}).status, FollowStep::Status::Arrived);
  ASSERT_TRUE(follower.nextStretch());
  EXPECT_TRUE(follower.reverse());
  EXPECT_TRUE(follower.lastStretch());
  EXPECT_EQ(follower.follow({0, 9.9, 0}).status, FollowStep::Status::Driving);
  EXPECT_EQ(follower.follow({0, 4.05, 0}).status, FollowStep::Status::Arrived);
  EXPECT_FALSE(follower.nextStretch());
}

struct SteerCase {
  const char* name;
  PlanarPose pose;
  bool reverse;
  float sign;  // of the steering that brings it back onto the line x = 0
};

class PathFollowerSteerTest : public ::testing::TestWithParam<SteerCase> {};

// Off to one side of a straight line, it steers back toward it. Reversing, the tail goes the way the wheel is
// turned: a car left of the line backs onto it with the wheel turned right.
TEST_P(PathFollowerSteerTest, SteersBackOntoThePath) {
  const SteerCase& c = GetParam();
  std::vector<PathPoint> points;
  for (int i = 0; i <= 100; ++i) points.push_back({{0, (c.reverse ? -0.2 : 0.2) * i, 0}, c.reverse});
  PathFollower follower(points, saloon());
  const FollowStep step = follower.follow(c.pose);
  ASSERT_EQ(step.status, FollowStep::Status::Driving) << c.name;
  EXPECT_GT(step.steering * c.sign, 0.1f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sides, PathFollowerSteerTest,
                         ::testing::Values(SteerCase{"forward_left_of_it", {-0.4, 1, 0}, false, 1.f},
                                           SteerCase{"forward_right_of_it", {0.4, 1, 0}, false, -1.f},
                                           SteerCase{"reversing_left_of_it", {-0.4, -1, 0}, true, 1.f},
                                           SteerCase{"reversing_right_of_it", {0.4, -1, 0}, true, -1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DriftCase {
  const char* name;
  PlanarPose pose;
};

class PathFollowerDriftTest : public ::testing::TestWithParam<DriftCase> {};

// Too far to the side, or turned too far from the path's heading, the path is given up: the driver plans again.
TEST_P(PathFollowerDriftTest, GivesUpThePathWhenTooFarOff) {
  PathFollower follower(straightAhead(10.0), saloon());
  EXPECT_EQ(follower.follow(GetParam().pose).status, FollowStep::Status::Drifted) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Drifts, PathFollowerDriftTest,
                         ::testing::Values(DriftCase{"a_metre_aside", {1.0, 3, 0}},
                                           DriftCase{"turned_40_degrees", {0, 3, 0.7}},
                                           DriftCase{"pushed_back_and_aside", {-1.5, -1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PathFollowerTest, StaysOnThePathWithinTheDriftLimits) {
  PathFollower follower(straightAhead(10.0), saloon());
  EXPECT_EQ(follower.follow({0.8, 3, 0.5}).status, FollowStep::Status::Driving);
}

}  // namespace
}  // namespace curbside::app
