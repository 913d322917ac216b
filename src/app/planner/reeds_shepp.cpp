#include "app/planner/reeds_shepp.h"

#include <ompl/base/spaces/ReedsSheppStateSpace.h>

namespace curbside::app {

namespace ob = ompl::base;

// The curves' own plane has x along the world's z and y along the world's x; in it a positive turn grows the yaw
// exactly as a positive curvature does here, so a "left" piece of the curves is a positive curvature.
struct ReedsSheppCurves::Space {
  explicit Space(double radius) : curves(radius), from(curves.allocState()), to(curves.allocState()) {}
  ~Space() {
    curves.freeState(from);
    curves.freeState(to);
  }

  ob::ReedsSheppStateSpace::ReedsSheppPath path(const PlanarPose& a, const PlanarPose& b) {
    set(from, a);
    set(to, b);
    return curves.reedsShepp(from, to);
  }

  static void set(ob::State* state, const PlanarPose& pose) {
    auto* se2 = state->as<ob::SE2StateSpace::StateType>();
    se2->setXY(pose.z, pose.x);
    se2->setYaw(pose.yaw);
  }

  ob::ReedsSheppStateSpace curves;
  ob::State* from;
  ob::State* to;
};

ReedsSheppCurves::ReedsSheppCurves(double turnRadius)
    : space_(std::make_unique<Space>(turnRadius)), radius_(turnRadius) {}

ReedsSheppCurves::~ReedsSheppCurves() = default;

double ReedsSheppCurves::length(const PlanarPose& from, const PlanarPose& to) const {
  return space_->path(from, to).length() * radius_;
}

std::vector<Motion> ReedsSheppCurves::motions(const PlanarPose& from, const PlanarPose& to) const {
  const auto path = space_->path(from, to);
  std::vector<Motion> motions;
  for (int i = 0; i < 5; ++i) {
    const auto type = path.type_[i];
    if (type == ob::ReedsSheppStateSpace::RS_NOP || path.length_[i] == 0.0) continue;
    const double turn = type == ob::ReedsSheppStateSpace::RS_LEFT    ? 1.0
                        : type == ob::ReedsSheppStateSpace::RS_RIGHT ? -1.0
                                                                     : 0.0;
    motions.push_back({turn / radius_, path.length_[i] * radius_});
  }
  return motions;
}

}  // namespace curbside::app
