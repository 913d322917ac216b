/*
 * Checks how far along a route a vehicle is, how far it still has to go and which point it should
 * steer for. The tests share one three-point route and start a path from a chosen place; positions
 * are 3D, while the path works on the ground in (x, z). Asking takes the vehicle's place as an
 * argument and works on a const path, whereas advance() moves on to the next segment.
 */
#include "app/driver/route_path.h"

#include <gtest/gtest.h>

#include "app/driver/route.h"

namespace curbside::app {
namespace {

// From (0, 0) north to (0, 10), then east to (10, 10), then to (10, 20).
Route lShapedRoute() {
  Route route;
  for (const glm::vec3 position : {glm::vec3(0, 0, 10), glm::vec3(10, 0, 10), glm::vec3(10, 0, 20)}) {
    RoutePoint point;
    point.position = position;
    point.speed = 10.f;
    route.points.push_back(point);
  }
  return route;
}

::testing::AssertionResult near(glm::vec2 found, glm::vec2 expected) {
  if (glm::distance(found, expected) < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << found.x << ", " << found.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

TEST(RoutePathTest, ProgressRunsFromTheSegmentsStartToItsTargetAndBeyond) {
  const Route route = lShapedRoute();
  RoutePath path(route, {0, 0});
  EXPECT_FLOAT_EQ(path.progress({0, 0}), 0.f);
  EXPECT_FLOAT_EQ(path.progress({3, 5}), 0.5f) << "measured along the segment, whatever the side offset";
  EXPECT_FLOAT_EQ(path.progress({0, 12}), 1.2f);
  path.advance();
  // The segment now runs from (0, 10) to (10, 10): 2.5 of 10 m gives 0.25, and the 1 m offset in z
  // drops out.
  EXPECT_FLOAT_EQ(path.progress({2.5f, 9}), 0.25f);
  EXPECT_FALSE(path.finished());
  path.advance();
  path.advance();
  EXPECT_TRUE(path.finished());
}

TEST(RoutePathTest, ASegmentOfNoLengthCountsAsReached) {
  const Route route = lShapedRoute();
  // Starting on the first point gives a segment from (0, 10) to itself, where a plain division by
  // the length would be 0 / 0.
  const RoutePath path(route, {0, 10});
  EXPECT_FLOAT_EQ(path.progress({4, 4}), 1.f);
}

TEST(RoutePathTest, DistanceFollowsThePathToTheAskedPoint) {
  const Route route = lShapedRoute();
  const RoutePath path(route, {0, 0});
  EXPECT_FLOAT_EQ(path.distanceTo({0, 4}, 0), 6.f);
  // 6 m remain to the first point and the second segment adds 10.
  EXPECT_FLOAT_EQ(path.distanceTo({0, 4}, 1), 16.f);
  EXPECT_FLOAT_EQ(path.distanceTo({0, 4}, 2), 26.f);
  EXPECT_FLOAT_EQ(path.distanceTo({0, 14}, 0), 0.f) << "past the target";
}

TEST(RoutePathTest, TheAimLiesAheadAlongThePathAndStraightOnPastTheLastPointFollowed) {
  const Route route = lShapedRoute();
  const RoutePath path(route, {0, 0});
  EXPECT_TRUE(near(path.aim({1, 2}, 3, 2), {0, 5})) << "from where the vehicle projects onto the segment";
  // 2 of the 5 m reach the corner and 3 run east. With 0 as the last point followed, the same 5 m
  // keep north to (0, 13).
  EXPECT_TRUE(near(path.aim({0, 8}, 5, 2), {3, 10})) << "round the corner";
  EXPECT_TRUE(near(path.aim({0, 8}, 5, 0), {0, 13})) << "straight on past a point that halts";
  EXPECT_TRUE(near(path.aim({0, 10}, 4, 0), {0, 14})) << "standing on it, along its segment";
}

}  // namespace
}  // namespace curbside::app
