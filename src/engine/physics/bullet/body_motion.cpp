/*
 * Stores the pose a kinematic body is moved to and turns each move into velocities.
 * setWorldTransform() must come first, because saveKinematicState() compares that pose with the
 * body's interpolation pose. It then either reuses the kept turning speed or leaves the work to
 * Bullet and keeps the result.
 */
#include "engine/physics/bullet/body_motion.h"

#include <cstring>

namespace curbside {

namespace {

// Equal to the bit: `==` would take -0 for +0. A row's unused fourth lane is left out.
bool sameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
  for (int row = 0; row < 3; ++row) {
    if (std::memcmp(a[row].m_floats, b[row].m_floats, 3 * sizeof(btScalar)) != 0) return false;
  }
  return true;
}

}  // namespace

BodyMotion::BodyMotion() { setWorldTransform(btTransform::getIdentity()); }

void BodyMotion::setWorldTransform(const btTransform& pose) {
  static const btTransform kOffset = btTransform::getIdentity();
  static const btTransform kOffsetInverse = kOffset.inverse();
  handedBack_ = (pose * kOffset) * kOffsetInverse;
}

void BodyMotion::saveKinematicState(btRigidBody& body, btScalar step) {
  if (step == btScalar(0)) return;
  const btTransform& before = body.getInterpolationWorldTransform();
  const bool turned = !sameBits(before.getBasis(), handedBack_.getBasis());
  if (!turned && turningKept_ && keptStep_ == step && sameBits(keptBasis_, handedBack_.getBasis())) {
    // A slide of 0.5 m in a step of 0.02 s gives 25 m/s.
    const btVector3 velocity = (handedBack_.getOrigin() - before.getOrigin()) / step;
    body.setWorldTransform(handedBack_);
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(keptTurning_);
    body.setInterpolationLinearVelocity(velocity);
    body.setInterpolationAngularVelocity(keptTurning_);
    body.setInterpolationWorldTransform(handedBack_);
    return;
  }
  body.saveKinematicState(step);
  // The speed from a step that turned depends on two orientations, so it is not kept for reuse.
  turningKept_ = !turned;
  keptBasis_ = handedBack_.getBasis();
  keptStep_ = step;
  keptTurning_ = body.getAngularVelocity();
}

}  // namespace curbside
