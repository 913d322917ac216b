#pragma once

#include <cstddef>
#include <vector>

#include "app/planner/obstacle_map.h"
#include "app/planner/parking_planner.h"
#include "app/planner/vehicle_shape.h"

namespace curbside::app {

// What to do next to stay on a planned path, from where the vehicle's rear axle stands.
struct FollowStep {
  enum class Status {
    Driving,  // on the path: steer and keep the speed
    Arrived,  // at the end of the stretch in this direction (a change of direction, or the goal)
    Drifted,  // too far off the path to get back onto it: plan again from here
  };
  Status status = Status::Driving;
  float steering = 0.f;  // -1 full left .. 1 full right
  float speed = 0.f;     // km/h in the direction of travel
};

// Follows a plan one stretch at a time: each stretch is driven in one direction, forward or backward, and ends
// where the vehicle must stop and change gear. Steering aims at a point a little ahead on the path, seen from the
// rear axle (pure pursuit), mirrored while reversing, when the steered wheels are ahead of the axle that follows.
class PathFollower {
 public:
  // A stretch also ends at each point of `halts` (indices into `points`), where the vehicle must stop.
  PathFollower(std::vector<PathPoint> points, const VehicleShape& shape, std::vector<std::size_t> halts = {});

  FollowStep follow(const PlanarPose& rearAxle);
  // The stretch just arrived at is done: the next one begins. False when it was the last.
  bool nextStretch();
  bool reverse() const { return reverse_; }
  bool lastStretch() const { return last_ + 1 >= points_.size(); }
  // Whether the stretch ends at one of the halts.
  bool haltsAtEnd() const;
  // m along the path from where the vehicle was last seen to point `index`; negative once passed.
  double distanceTo(std::size_t index) const { return lengths_[index] - lengths_[nearest_]; }
  // The point nearest the vehicle when it was last seen.
  std::size_t nearest() const { return nearest_; }
  const std::vector<PathPoint>& points() const { return points_; }
  // The directions of point `index`'s own axes on the ground: worked out once, the way rules ask for them every frame.
  const GroundAxes& axes(std::size_t index) const { return axes_[index]; }

 private:
  void findStretchEnd();
  // Moves nearest_ to the point of the stretch nearest the rear axle, searching a little ahead of it (the first of
  // equals); returns the distance to it.
  double findNearest(const PlanarPose& rearAxle);
  // The point `distance` m along the path from the start, straight on past the stretch's end.
  PlanarPose along(double distance) const;

  std::vector<PathPoint> points_;
  std::vector<double> lengths_;   // m along the path to each point
  std::vector<GroundAxes> axes_;  // per point
  std::vector<std::size_t> halts_;
  VehicleShape shape_;
  std::size_t first_ = 0;  // the stretch's first point
  std::size_t last_ = 0;   // its last point
  std::size_t nearest_ = 0;
  bool reverse_ = false;
};

}  // namespace curbside::app
