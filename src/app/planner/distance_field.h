#pragma once

#include <vector>

#include "app/planner/obstacle_map.h"

namespace curbside::app {

// How far a point is from the goal over the ground when the vehicle could move sideways as freely as forward:
// the length of the shortest way around obstacles on a grid, never longer than any real path. Together with the
// length of the way that ignores obstacles but respects the turning circle it tells the planner how far a pose
// still is, so that it explores toward the goal around walls instead of into them.
class DistanceField {
 public:
  // `clearance` m: cells this close to an obstacle cannot be crossed.
  DistanceField(const ObstacleMap& map, double goalX, double goalZ, double clearance);

  // m from (x, z) to the goal; negative where the goal cannot be reached from.
  double at(double x, double z) const;

 private:
  int cellOf(double x, double z) const;

  double left_ = 0.0;
  double bottom_ = 0.0;
  double cell_ = 0.5;
  int columns_ = 1;
  int rows_ = 1;
  std::vector<double> distances_;
};

}  // namespace curbside::app
