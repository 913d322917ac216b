#include "app/planner/obstacle_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/planner/lane_edges.h"
#include "support/small_saloon.h"

namespace curbside::app {
namespace {

using test::smallSaloon;

// A cluttered yard: two rows of cones (and the lane edges along them), a turned wall and a parked car.
std::vector<GroundBox> yard() {
  std::vector<GroundBox> boxes;
  for (double z = -6.0; z <= 6.0 + 1e-9; z += 2.0) {
    boxes.push_back({{-3.0, z, 0.0}, 0.225, 0.225});
    boxes.push_back({{3.0, z, 0.0}, 0.225, 0.225});
  }
  boxes.push_back({{0.5, 8.0, 0.6}, 2.0, 0.15});
  boxes.push_back({{-1.0, -7.5, 1.2}, 0.9, 2.2});
  return boxes;
}

// The obstacles gathered round a spot answer every pose there as the whole map does: poses a few centimetres apart
// and 24 ways round, within a step of the spot and beyond it, touching and clear.
TEST(ObstacleMapTest, TheObstaclesRoundASpotAnswerAsTheMapDoes) {
  const std::vector<GroundBox> boxes = yard();
  const ObstacleMap map(boxes, {{0, 0, 0}, 20, 20}, smallSaloon(), 0.15, laneEdgesOf(boxes));
  int touching = 0;
  int clear = 0;
  for (const auto& [x, z] : {std::pair{0.0, 0.0}, {1.3, 2.0}, {-1.6, -3.5}, {0.0, 5.5}}) {
    const ObstacleMap::Nearby nearby = map.nearby(x, z, 1.0);
    for (double dx = -1.5; dx <= 1.5; dx += 0.07) {
      for (double dz = -1.5; dz <= 1.5; dz += 0.07) {
        for (int turn = 0; turn < 24; ++turn) {
          const PlanarPose pose{x + dx, z + dz, wrapAngle(turn * M_PI / 12.0 + 0.01)};
          const bool blocked = map.blocked(pose);
          ASSERT_EQ(nearby.blocked(pose), blocked) << "at x " << pose.x << ", z " << pose.z << ", yaw " << pose.yaw;
          ++(blocked ? touching : clear);
        }
      }
    }
  }
  EXPECT_GT(touching, 1000);
  EXPECT_GT(clear, 1000);
}

// A box slid toward the vehicle a millimetre at a time, square to its flank and turned 45 degrees to its front
// corner: the map sees it from the millimetre the body, with its clearance, would reach into the box, and not before,
// whether the vehicle faces along the map's grid or is turned itself.
TEST(ObstacleMapTest, SeesABoxFromTheMillimetreItWouldTouch) {
  const VehicleShape shape = smallSaloon();
  const double clearance = 0.15;
  const double side = shape.halfWidth + clearance;
  const double ahead = shape.front + clearance;
  const struct {
    const char* name;
    double touchSide, touchAhead;  // the point of the body first touched, along its own axes from the rear axle
    double outSide, outAhead;      // the way the box is slid out from it
    double turn;                   // of the box to the vehicle
  } cases[] = {{"flank", side, 1.0, 1.0, 0.0, 0.0},
               {"front corner", side, ahead, 1.0 / std::sqrt(2.0), 1.0 / std::sqrt(2.0), M_PI / 4.0}};
  for (const auto& c : cases) {
    for (const double yaw : {0.0, 0.4}) {
      const GroundAxes axes = GroundAxes::of(yaw);
      const auto ground = [&](double alongSide, double alongAhead) {
        return std::pair{axes.sideX * alongSide + axes.fwdX * alongAhead,
                         axes.sideZ * alongSide + axes.fwdZ * alongAhead};
      };
      const auto [touchX, touchZ] = ground(c.touchSide, c.touchAhead);
      const auto [outX, outZ] = ground(c.outSide, c.outAhead);
      for (int millimetres = -5; millimetres <= 5; ++millimetres) {
        if (millimetres == 0) continue;
        const double out = 0.5 + millimetres * 1e-3;  // from the touched point to the box's middle
        const GroundBox box{{touchX + outX * out, touchZ + outZ * out, yaw + c.turn}, 0.5, 0.5};
        const ObstacleMap map({box}, {{0, 0, 0}, 20, 20}, shape, clearance);
        EXPECT_EQ(map.blocked({0.0, 0.0, yaw}), millimetres < 0)
            << c.name << ", yaw " << yaw << ", " << millimetres << " mm out";
      }
    }
  }
}

}  // namespace
}  // namespace curbside::app
