// The curves module (app/planner/reeds_shepp_solver.h): the shortest ways of the parking planner.
#include <ompl/base/spaces/ReedsSheppStateSpace.h>

#include "app/planner/reeds_shepp_solver.h"

namespace curbside::app {

namespace {

namespace ob = ompl::base;

// The curves' own plane has x along the world's z and y along the world's x; in it a positive turn grows the yaw
// exactly as a positive curvature does here, so a "left" piece of the curves is a positive curvature.
struct Space {
  explicit Space(double radius) : curves(radius), from(curves.allocState()), to(curves.allocState()) {}
  ~Space() {
    curves.freeState(from);
    curves.freeState(to);
  }
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;

  static void set(ob::State* state, const PlanarPose& pose) {
    auto* se2 = state->as<ob::SE2StateSpace::StateType>();
    se2->setXY(pose.z, pose.x);
    se2->setYaw(pose.yaw);
  }

  ob::ReedsSheppStateSpace curves;
  ob::State* from;
  ob::State* to;
};

int turnOf(ob::ReedsSheppStateSpace::ReedsSheppPathSegmentType type) {
  switch (type) {
    case ob::ReedsSheppStateSpace::RS_LEFT:
      return 1;
    case ob::ReedsSheppStateSpace::RS_RIGHT:
      return -1;
    case ob::ReedsSheppStateSpace::RS_STRAIGHT:
      return 0;
    default:
      return ReedsSheppWay::kNoPiece;
  }
}

void* create(double turnRadius) { return new Space(turnRadius); }
void destroy(void* solver) { delete static_cast<Space*>(solver); }

void solve(void* solver, const PlanarPose& from, const PlanarPose& to, ReedsSheppWay& way) {
  auto& space = *static_cast<Space*>(solver);
  Space::set(space.from, from);
  Space::set(space.to, to);
  const auto path = space.curves.reedsShepp(space.from, space.to);
  for (int i = 0; i < 5; ++i) {
    way.turns[i] = turnOf(path.type_[i]);
    way.lengths[i] = path.length_[i];
  }
  way.length = path.length();
}

constexpr ReedsSheppSolver kSolver{create, destroy, solve};

}  // namespace

}  // namespace curbside::app

extern "C" __attribute__((visibility("default"))) const curbside::app::ReedsSheppSolver* curbside_reeds_shepp_solver() {
  return &curbside::app::kSolver;
}
