#pragma once

#include <btBulletCollisionCommon.h>

namespace curbside {

// An axis-aligned box in world coordinates, m.
struct Bounds {
  btVector3 min;
  btVector3 max;
};

// What Bullet's broadphase takes as an object's bounds: its shape's, grown by the contact threshold.
Bounds broadphaseBounds(const btCollisionObject& object);

// Broadphase bounds for an object that code moves (kinematic traffic and walkers, the triggers they carry). Bullet
// reinserts an object in its tree of bounds, and looks for new pairs, whenever its bounds leave the box it was
// inserted with, which is only 5 cm larger than they were: a car at 6 m/s left it on every step. These bounds reach
// ahead of the object along its last move (forty such moves, at most 4 m), so that a car is reinserted about once in
// thirty steps. Pairs then form before the shapes come near; what touches and what overlaps is still worked out from
// the shapes themselves.
class PaddedBounds {
 public:
  static constexpr btScalar kStepsAhead = 40;  // of the last move
  static constexpr btScalar kMostAhead = 4;    // m
  static constexpr btScalar kSlack = 0.1f;     // m on every side, for the change of shape of a turning object

  // The object's broadphase bounds are now `now`; returns whether the broadphase must be given padded(): the first
  // time, and whenever they have left it.
  bool follow(const Bounds& now);
  // The object has a fresh proxy: the next follow() pads again from there.
  void reset() { placed_ = false; }

  const Bounds& padded() const { return padded_; }

 private:
  Bounds last_{};
  Bounds padded_{};
  bool placed_ = false;
};

}  // namespace curbside
