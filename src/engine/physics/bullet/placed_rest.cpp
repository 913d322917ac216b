#include "engine/physics/bullet/placed_rest.h"

namespace curbside {

namespace {

// The angle between two orientations, from the axis part of the turn between them: precise for the tiny angles
// that matter here, where an arc cosine of their dot product would round them to nothing.
btScalar angleBetween(const btQuaternion& a, const btQuaternion& b) {
  const btQuaternion turn = a * b.inverse();
  return 2 * btVector3(turn.x(), turn.y(), turn.z()).length();
}

}  // namespace

void PlacedRest::watch(const btRigidBody& body) {
  placed_ = body.getWorldTransform();
  stepsLeft_ = kSteps;
}

bool PlacedRest::rested(const btRigidBody& body) {
  if (stepsLeft_ == 0) return false;
  const btTransform& pose = body.getWorldTransform();
  const bool still = body.isActive() && body.getLinearVelocity().length2() < kSpeed * kSpeed &&
                     body.getAngularVelocity().length2() < kTurningSpeed * kTurningSpeed &&
                     pose.getOrigin().distance2(placed_.getOrigin()) < kDistance * kDistance &&
                     angleBetween(pose.getRotation(), placed_.getRotation()) < kTurn;
  if (!still) {
    stepsLeft_ = 0;
    return false;
  }
  return --stepsLeft_ == 0;
}

}  // namespace curbside
