#pragma once

#include <vector>

#include "app/planner/planar_pose.h"

namespace curbside::app {

struct ReedsSheppSolver;

// The shortest way between two poses for a vehicle that turns no tighter than `turnRadius` and may drive both ways,
// ignoring obstacles: at most five arcs and straights. The planner's heuristic and its last stretch into the goal.
// When the curves module cannot be opened (one console line says why), every way is endless and has no motions.
class ReedsSheppCurves {
 public:
  explicit ReedsSheppCurves(double turnRadius);
  ~ReedsSheppCurves();
  ReedsSheppCurves(const ReedsSheppCurves&) = delete;
  ReedsSheppCurves& operator=(const ReedsSheppCurves&) = delete;

  // m along the shortest way.
  double length(const PlanarPose& from, const PlanarPose& to) const;
  // Its motions in driving order; zero-length pieces are left out.
  std::vector<Motion> motions(const PlanarPose& from, const PlanarPose& to) const;

 private:
  const ReedsSheppSolver* solver_;
  void* space_ = nullptr;
  double radius_;
};

// Starts opening the curves module on a thread of its own, for a run that will plan: the first planner then finds it
// open instead of waiting while the module and its libraries load. Later calls do nothing.
void openCurvesAhead();

}  // namespace curbside::app
