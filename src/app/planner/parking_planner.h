#pragma once

#include <cstddef>
#include <vector>

#include "app/planner/obstacle_map.h"
#include "app/planner/planar_pose.h"

namespace curbside::app {

// How much one plan may cost before it gives up: every plan ends, whatever the level. The budget counts the poses
// explored, never the machine's time, so that a plan ends the same way on a busy machine as on a quiet one. Every
// shipped level's plans explore a quarter of it at most.
struct PlanBudget {
  std::size_t nodes = 30000;  // poses explored
};

// A point of a planned path, for the middle of the rear axle, and the way the vehicle drives there.
struct PathPoint {
  PlanarPose pose;
  bool reverse = false;
};

struct Plan {
  bool found = false;
  std::vector<PathPoint> points;  // from the start to the goal, a few decimetres apart; empty when not found
  PlanarPose nearest;             // the explored pose closest to a goal: the goal itself when found
  std::size_t explored = 0;       // poses taken from the search's frontier
  double seconds = 0.0;           // the machine's time the plan took
};

// Plans how a car-like vehicle drives, forward and backward, from a pose into one of several goal poses without
// touching anything on the map: a search over position and heading whose steps are short arcs the vehicle can
// drive (hybrid A*), guided by the longer of two lower bounds on the remaining way (around obstacles ignoring the
// turning circle; with the turning circle ignoring obstacles), and closed by the shortest two-way curve into a goal
// as soon as that curve is free. Reversing and changing direction cost extra, so the plan drives forward where it
// can and shunts only where it must.
class ParkingPlanner {
 public:
  // `map` must outlive the planner.
  explicit ParkingPlanner(const ObstacleMap& map) : map_(map) {}

  Plan plan(const PlanarPose& start, const std::vector<PlanarPose>& goals, const PlanBudget& budget = {}) const;

 private:
  const ObstacleMap& map_;
};

}  // namespace curbside::app
