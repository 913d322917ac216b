#include "app/planner/parking_planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/small_saloon.h"
namespace curbside::app {
namespace {

using test::smallSaloon;

GroundBox box(double x, double z, double halfX, double halfZ, double yaw = 0.0) { return {{x, z, yaw}, halfX, halfZ}; }

// A bay 3 m wide and 5.5 m deep between walls, open toward -z, its back wall at z = bayBack.
std::vector<GroundBox> bayWalls(double bayBack) {
  return {box(-1.6, bayBack - 2.75, 0.1, 2.75), box(1.6, bayBack - 2.75, 0.1, 2.75), box(0.0, bayBack + 0.1, 1.7, 0.1)};
}

struct Driven {
  int directionChanges = 0;
  bool startsReversing = false;
  double length = 0.0;
};

Driven drive(const Plan& plan) {
  Driven driven;
  driven.startsReversing = plan.points.size() > 1 && plan.points[1].reverse;
  for (std::size_t i = 1; i < plan.points.size(); ++i) {
    const PlanarPose& a = plan.points[i - 1].pose;
    const PlanarPose& b = plan.points[i].pose;
    driven.length += std::hypot(b.x - a.x, b.z - a.z);
    if (i > 1 && plan.points[i].reverse != plan.points[i - 1].reverse) ++driven.directionChanges;
  }
  return driven;
}

void expectValid(const Plan& plan, const ObstacleMap& map, const PlanarPose& start, const PlanarPose& goal) {
  ASSERT_TRUE(plan.found);
  ASSERT_GE(plan.points.size(), 2u);
  EXPECT_NEAR(plan.points.front().pose.x, start.x, 1e-9);
  EXPECT_NEAR(plan.points.front().pose.z, start.z, 1e-9);
  EXPECT_NEAR(plan.points.back().pose.x, goal.x, 0.05);
  EXPECT_NEAR(plan.points.back().pose.z, goal.z, 0.05);
  EXPECT_NEAR(std::abs(wrapAngle(plan.points.back().pose.yaw - goal.yaw)), 0.0, 0.02);
  for (std::size_t i = 1; i < plan.points.size(); ++i) {
    EXPECT_FALSE(map.blocked(plan.points[i].pose)) << "point " << i;
    const PlanarPose& a = plan.points[i - 1].pose;
    const PlanarPose& b = plan.points[i].pose;
    EXPECT_LT(std::hypot(b.x - a.x, b.z - a.z), 0.25) << "points " << i - 1 << " and " << i << " too far apart";
  }
}

TEST(ParkingPlannerTest, DrivesStraightIntoAnOpenBayAhead) {
  const ObstacleMap map(bayWalls(20.0), box(0, 5, 20, 25), smallSaloon(), 0.2);
  const PlanarPose start{0, 0, 0};
  const PlanarPose goal{0, 16.0, 0};
  const Plan plan = ParkingPlanner(map).plan(start, {goal});
  expectValid(plan, map, start, goal);
  EXPECT_EQ(drive(plan).directionChanges, 0);
  EXPECT_FALSE(drive(plan).startsReversing);
  EXPECT_NEAR(drive(plan).length, 16.0, 0.3);
}

// The bay behind the vehicle is meant to be entered backward; the lane is too narrow to turn round in, so the only
// way in is to reverse.
TEST(ParkingPlannerTest, ReversesIntoABayBehind) {
  // The bay opens toward +z, its back wall at z = -10.
  std::vector<GroundBox> walls = {box(-1.6, -7.25, 0.1, 2.75), box(1.6, -7.25, 0.1, 2.75), box(0.0, -10.1, 1.7, 0.1)};
  walls.push_back(box(-2.2, 10, 0.1, 12));  // a lane 4.4 m wide
  walls.push_back(box(2.2, 10, 0.1, 12));
  const ObstacleMap map(walls, box(0, 5, 8, 20), smallSaloon(), 0.2);
  const PlanarPose start{0, 8, 0};
  const PlanarPose goal{0, -10.0 + 0.725 + 0.3, 0};  // facing out of the bay, its rear at the back wall
  const Plan plan = ParkingPlanner(map).plan(start, {goal});
  expectValid(plan, map, start, goal);
  EXPECT_TRUE(drive(plan).startsReversing);
  EXPECT_EQ(drive(plan).directionChanges, 0);
}

// A dead-end lane 7.5 m wide, closed ahead: facing the wall, the vehicle must turn round in more than one move.
TEST(ParkingPlannerTest, TurnsRoundInADeadEndWithAThreePointTurn) {
  const std::vector<GroundBox> walls = {box(-3.75 - 0.2, 0, 0.2, 30), box(3.75 + 0.2, 0, 0.2, 30),
                                        box(0, 12.2, 4, 0.2)};
  const ObstacleMap map(walls, box(0, 0, 4.5, 15), smallSaloon(), 0.1);
  const PlanarPose start{0, 5, 0};
  const PlanarPose goal{0, 2, M_PI};
  const Plan plan = ParkingPlanner(map).plan(start, {goal});
  expectValid(plan, map, start, goal);
  EXPECT_GE(drive(plan).directionChanges, 2);
}

TEST(ParkingPlannerTest, TakesTheNearerOfTwoGoalHeadings) {
  const ObstacleMap map({}, box(0, 0, 30, 30), smallSaloon(), 0.2);
  const PlanarPose start{0, 0, 0};
  const Plan plan = ParkingPlanner(map).plan(start, {{0, 10, M_PI}, {0, 10, 0}});
  expectValid(plan, map, start, {0, 10, 0});
}

// A bay walled in on every side: the planner explores what it may, then says so, with the pose that came closest.
TEST(ParkingPlannerTest, ReportsAnEnclosedBayAsUnreachableWithinItsBudget) {
  std::vector<GroundBox> walls = bayWalls(20.0);
  walls.push_back(box(0, 14.3, 1.7, 0.1));  // the bay's mouth, closed
  const ObstacleMap map(walls, box(0, 5, 20, 25), smallSaloon(), 0.2);
  PlanBudget budget;
  budget.nodes = 5000;
  const Plan plan = ParkingPlanner(map).plan({0, 0, 0}, {{0, 16, 0}}, budget);
  EXPECT_FALSE(plan.found);
  EXPECT_TRUE(plan.points.empty());
  EXPECT_LE(plan.explored, 5000u);
  EXPECT_LT(std::hypot(plan.nearest.x, plan.nearest.z - 16.0), 4.0) << "the nearest pose is just outside the bay";
  EXPECT_FALSE(map.blocked(plan.nearest));
}

// On ground far too wide to search whole, the budget of explored poses ends the plan, to the pose, however long the
// machine takes over them (a slow machine, a sanitizer build): the same level plans the same way everywhere.
TEST(ParkingPlannerTest, StopsAtItsBudgetOfPosesWhateverTheTime) {
  std::vector<GroundBox> walls = bayWalls(20.0);
  walls.push_back(box(0, 14.3, 1.7, 0.1));
  const ObstacleMap map(walls, box(0, 5, 200, 200), smallSaloon(), 0.2);
  PlanBudget budget;
  budget.nodes = 8000;
  const Plan plan = ParkingPlanner(map).plan({0, 0, 0}, {{0, 16, 0}}, budget);
  EXPECT_FALSE(plan.found);
  EXPECT_EQ(plan.explored, 8000u);
  const Plan again = ParkingPlanner(map).plan({0, 0, 0}, {{0, 16, 0}}, budget);
  EXPECT_EQ(again.explored, 8000u);
  EXPECT_EQ(again.nearest.x, plan.nearest.x);
  EXPECT_EQ(again.nearest.z, plan.nearest.z);
  EXPECT_EQ(again.nearest.yaw, plan.nearest.yaw);
}

struct HostileCase {
  const char* name;
  std::vector<GroundBox> obstacles;
  GroundBox area;
  PlanarPose start;
  PlanarPose goal;
};

class ParkingPlannerHostileTest : public ::testing::TestWithParam<HostileCase> {};

// Whatever a level holds, a plan ends with an answer and never reads outside what it was given.
TEST_P(ParkingPlannerHostileTest, AnswersWithoutAPath) {
  const HostileCase& c = GetParam();
  const ObstacleMap map(c.obstacles, c.area, smallSaloon(), 0.2);
  PlanBudget budget;
  budget.nodes = 3000;
  const Plan plan = ParkingPlanner(map).plan(c.start, {c.goal}, budget);
  EXPECT_FALSE(plan.found) << c.name;
}

const double kNaN = std::nan("");
const double kHuge = 1e30;

INSTANTIATE_TEST_SUITE_P(
    Levels, ParkingPlannerHostileTest,
    ::testing::Values(HostileCase{"goal inside a wall", {box(0, 10, 3, 3)}, box(0, 0, 20, 20), {0, 0, 0}, {0, 10, 0}},
                      HostileCase{"goal outside the area", {}, box(0, 0, 20, 20), {0, 0, 0}, {0, 500, 0}},
                      HostileCase{"not a number in the goal", {}, box(0, 0, 20, 20), {0, 0, 0}, {kNaN, 5, 0}},
                      HostileCase{"not a number in the start", {}, box(0, 0, 20, 20), {0, kNaN, 0}, {0, 5, 0}},
                      HostileCase{"an area of no size", {}, box(0, 0, 0, 0), {0, 0, 0}, {0, 5, 0}},
                      HostileCase{"an endless area", {}, box(0, 0, kHuge, kHuge), {0, 0, 0}, {0, 1e6, 0}},
                      HostileCase{"an endless wall", {box(0, 10, kHuge, 1)}, box(0, 0, 20, 20), {0, 0, 0}, {0, 15, 0}}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace curbside::app
