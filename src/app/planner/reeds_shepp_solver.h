#pragma once

#include "app/planner/planar_pose.h"

namespace curbside::app {

// The shortest-way solver comes from a module of its own, curbside-curves.so beside the executable, opened the
// first time a planner is made: the library behind it and its own dependencies are about half of what the
// executable would otherwise map and relocate before its first frame, and only the automatic driver plans.
inline constexpr const char* kCurvesModuleFile = "curbside-curves.so";
inline constexpr const char* kCurvesModuleEntry = "curbside_reeds_shepp_solver";

// One shortest way: up to five pieces, each a turn (1 toward growing yaw, -1 the other way, 0 straight; kNoPiece
// for none) and a signed length in turn radii, and the whole length.
struct ReedsSheppWay {
  static constexpr int kNoPiece = 2;
  int turns[5] = {kNoPiece, kNoPiece, kNoPiece, kNoPiece, kNoPiece};
  double lengths[5] = {0, 0, 0, 0, 0};
  double length = 0;
};

// The module's functions. A solver is made for one turn radius; `solve` may be called from one thread at a time.
struct ReedsSheppSolver {
  void* (*create)(double turnRadius);
  void (*destroy)(void* solver);
  void (*solve)(void* solver, const PlanarPose& from, const PlanarPose& to, ReedsSheppWay& way);
};
using ReedsSheppEntry = const ReedsSheppSolver* (*)();

}  // namespace curbside::app
