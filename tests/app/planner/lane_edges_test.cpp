#include "app/planner/lane_edges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/planner/obstacle_map.h"
#include "app/planner/parking_planner.h"
#include "support/small_saloon.h"

namespace curbside::app {
namespace {

using test::smallSaloon;

GroundBox cone(double x, double z) { return {{x, z, 0.0}, 0.225, 0.225}; }

// Cones `spacing` m apart along x = `x` from z = `from` to z = `to`.
std::vector<GroundBox> row(double x, double from, double to, double spacing) {
  std::vector<GroundBox> cones;
  for (double z = from; z <= to + 1e-9; z += spacing) cones.push_back(cone(x, z));
  return cones;
}

TEST(LaneEdgesTest, JoinsTheConesOfARowButLeavesABaysMouthAndLargeThingsAlone) {
  std::vector<GroundBox> seen = row(-3, 0, 12, 3.0);  // 5 cones: 4 edges
  seen.push_back(cone(10, 0));                        // a bay's mouth, 5 m wide
  seen.push_back(cone(15, 0));
  seen.push_back({{-3, 14, 0.0}, 0.2, 2.0});  // a wall just past the row's end
  const std::vector<GroundBox> edges = laneEdgesOf(seen);
  ASSERT_EQ(edges.size(), 4u);
  for (const GroundBox& edge : edges) {
    EXPECT_NEAR(edge.centre.x, -3.0, 1e-9);
    EXPECT_NEAR(edge.halfZ, 1.5, 1e-9) << "from one cone's middle to the next";
    EXPECT_LE(edge.centre.z, 10.5);
  }
}

// A heap of cones is no row: however many a level piles up, each joins only its nearest few, and numbers that are
// not a place on the ground join nothing.
TEST(LaneEdgesTest, AHeapOfConesMakesBoundedWork) {
  std::vector<GroundBox> heap;
  for (int i = 0; i < 20000; ++i) heap.push_back(cone(0.01 * (i % 100), 0.01 * (i / 100)));
  heap.push_back(cone(std::nan(""), 0));
  heap.push_back(cone(1e300, 0));
  heap.push_back(cone(1e300, 1));
  const std::vector<GroundBox> edges = laneEdgesOf(heap);
  EXPECT_LE(edges.size(), 4u * 20000u);
  for (const GroundBox& edge : edges) EXPECT_LT(std::abs(edge.centre.x), 10.0);
}

struct EdgeCase {
  const char* name;
  PlanarPose rearAxle;  // the saloon's; the lane edge runs along z = 10 from x = -5 to 5
  bool blocked;
};

class LaneEdgeOverlapTest : public ::testing::TestWithParam<EdgeCase> {};

// The nose and tail may reach over a lane edge (between the cones at the back of a bay); the part between the axles,
// which must pass through the gap to cross the row, may not.
TEST_P(LaneEdgeOverlapTest, BlocksOnlyTheWheelbase) {
  const GroundBox edge{{0, 10, M_PI / 2}, 0.1, 5.0};
  const ObstacleMap map({}, {{0, 0, 0}, 30, 30}, smallSaloon(), 0.05, {edge});
  EXPECT_EQ(map.blocked(GetParam().rearAxle), GetParam().blocked) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Poses, LaneEdgeOverlapTest,
                         ::testing::Values(EdgeCase{"nose_over_the_edge", {0, 10 - 2.45 - 0.5, 0}, false},
                                           EdgeCase{"front_axle_on_the_edge", {0, 10 - 2.45, 0}, true},
                                           EdgeCase{"tail_over_the_edge", {0, 10 + 0.5, 0}, false},
                                           EdgeCase{"rear_axle_on_the_edge", {0, 10.05, 0}, true},
                                           EdgeCase{"across_the_edge_sideways", {0, 10, M_PI / 2}, true},
                                           EdgeCase{"beside_the_edge's_end", {7, 9, 0}, false}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// A lane of cones 3 m apart and 8 m wide, open at both ends: the 2.55 m gaps would let the saloon (1.7 m wide)
// through, but the plan to a goal just outside the lane's middle drives out at an end and round, never between two
// cones.
TEST(LaneEdgesTest, APlanLeavesALaneOfConesOnlyAtAnEnd) {
  std::vector<GroundBox> cones = row(-4, 0, 30, 3.0);
  const std::vector<GroundBox> right = row(4, 0, 30, 3.0);
  cones.insert(cones.end(), right.begin(), right.end());
  const ObstacleMap map(cones, {{0, 15, 0}, 25, 30}, smallSaloon(), 0.05, laneEdgesOf(cones));
  const Plan plan = ParkingPlanner(map).plan({0, 15, 0}, {{9, 15, 0}});
  ASSERT_TRUE(plan.found);
  int crossings = 0;
  for (std::size_t i = 1; i < plan.points.size(); ++i) {
    const PlanarPose& a = plan.points[i - 1].pose;
    const PlanarPose& b = plan.points[i].pose;
    if ((a.x - 4.0) * (b.x - 4.0) >= 0.0) continue;
    ++crossings;
    EXPECT_TRUE(a.z < 0.0 || a.z > 30.0) << "crossed the right-hand row between its cones at z " << a.z;
  }
  EXPECT_GE(crossings, 1);
}

}  // namespace
}  // namespace curbside::app
