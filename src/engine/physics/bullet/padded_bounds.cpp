/*
 * Computes the box the broadphase keeps for an object moved by code and decides when that box must
 * be replaced, by checking each new box against the padded one.
 */
#include "engine/physics/bullet/padded_bounds.h"

namespace curbside {

namespace {

bool inside(const Bounds& inner, const Bounds& outer) {
  for (int axis = 0; axis < 3; ++axis) {
    if (inner.min[axis] < outer.min[axis] || inner.max[axis] > outer.max[axis]) return false;
  }
  return true;
}

}  // namespace

// Bullet's own bounds of an object that is not a moving dynamic body (btCollisionWorld::updateSingleAabb).
Bounds broadphaseBounds(const btCollisionObject& object) {
  Bounds bounds;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), bounds.min, bounds.max);
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  bounds.min -= threshold;
  bounds.max += threshold;
  return bounds;
}

bool PaddedBounds::follow(const Bounds& now) {
  // The shift of the box's centre since the previous call, not since the last padding: last_ is
  // renewed even when the padded box still holds.
  const btVector3 moved = placed_ ? (now.min + now.max - last_.min - last_.max) * btScalar(0.5) : btVector3(0, 0, 0);
  const bool first = !placed_;
  placed_ = true;
  last_ = now;
  if (!first && inside(now, padded_)) return false;
  const btVector3 slack(kSlack, kSlack, kSlack);
  padded_ = {now.min - slack, now.max + slack};
  for (int axis = 0; axis < 3; ++axis) {
    // A move of 0.05 along x adds 2 on that side only; a move of 0.12 would add 4.8 and is cut to
    // 4.
    const btScalar ahead = btMin(btFabs(moved[axis]) * kStepsAhead, kMostAhead);
    if (moved[axis] > 0) {
      padded_.max[axis] += ahead;
    } else {
      padded_.min[axis] -= ahead;
    }
  }
  return true;
}

}  // namespace curbside
