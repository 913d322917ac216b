/*
 * Answers shortest-way questions through a solver kept in a shared module that is opened on first
 * use. The curves objects share one function table but each owns the space it had created for its
 * radius. That space is solved in turn radii, so the results are scaled to metres here, and a null
 * table is checked before every call into it.
 */
#include "app/planner/reeds_shepp.h"

#include <cstdio>
#include <limits>
#include <string>
#include <thread>

#include "app/planner/reeds_shepp_solver.h"
#include "engine/core/shared_module.h"

namespace curbside::app {

namespace {

const ReedsSheppSolver* loadedSolver() {
  // Initialised once even when threads race: a caller arriving during the opening waits for it,
  // and a failure is kept, not retried.
  static const ReedsSheppSolver* const solver = []() -> const ReedsSheppSolver* {
    std::string error;
    auto entry = reinterpret_cast<ReedsSheppEntry>(
        sharedModuleEntry(kCurvesModuleFile, kCurvesModuleEntry, CURBSIDE_MODULES_DIR, error));
    if (!entry) {
      std::fprintf(stderr, "curbside: the parking planner has no curves: %s\n", error.c_str());
      return nullptr;
    }
    return entry();
  }();
  return solver;
}

}  // namespace

void openCurvesAhead() {
  // Joined at exit by a build that tears down; a run that ends without teardown simply stops it.
  static const std::jthread opener([] { loadedSolver(); });
}

ReedsSheppCurves::ReedsSheppCurves(double turnRadius) : solver_(loadedSolver()), radius_(turnRadius) {
  if (solver_) space_ = solver_->create(turnRadius);
}

ReedsSheppCurves::~ReedsSheppCurves() {
  if (solver_) solver_->destroy(space_);
}

double ReedsSheppCurves::length(const PlanarPose& from, const PlanarPose& to) const {
  if (!solver_) return std::numeric_limits<double>::infinity();
  ReedsSheppWay way;
  solver_->solve(space_, from, to, way);
  return way.length * radius_;
}

std::vector<Motion> ReedsSheppCurves::motions(const PlanarPose& from, const PlanarPose& to) const {
  std::vector<Motion> motions;
  if (!solver_) return motions;
  ReedsSheppWay way;
  solver_->solve(space_, from, to, way);
  for (int i = 0; i < 5; ++i) {
    if (way.turns[i] == ReedsSheppWay::kNoPiece || way.lengths[i] == 0.0) continue;
    // At a radius of 4 m, turn -1 with length 0.5 gives -0.25 1/m over 2 m.
    motions.push_back({way.turns[i] / radius_, way.lengths[i] * radius_});
  }
  return motions;
}

}  // namespace curbside::app
