#pragma once

#include <btBulletDynamicsCommon.h>

namespace curbside {

// The motion state of a body: the pose code last gave it, handed back as Bullet's default motion state hands it back
// (the identity offset's products, which can only change the sign of a zero, are kept so that nothing differs).
// Bullet reads it for kinematic bodies at the start of each step and turns the move into the velocity that pushes
// what they meet. The turning speed worked out for a body that moved without turning depends on its orientation
// alone, and the traffic drives straight for most of its steps: it is kept and used again while the orientation and
// the step stay the same, with the rest of Bullet's work unchanged.
class BodyMotion final : public btMotionState {
 public:
  BodyMotion();

  void getWorldTransform(btTransform& pose) const override { pose = handedBack_; }
  void setWorldTransform(const btTransform& pose) override;

  // btRigidBody::saveKinematicState for the kinematic `body` whose motion state this is, to the bit.
  void saveKinematicState(btRigidBody& body, btScalar step);

  // The body slept through the last step's prediction of its pose (DynamicsWorld::predictUnconstraintMotion), so its
  // interpolation pose is not the one Bullet would have predicted.
  bool predictionSkipped = false;

 private:
  btTransform handedBack_;
  // The turning speed of the last step in which the body kept `basis`, for steps of `step` seconds.
  btMatrix3x3 keptBasis_;
  btScalar keptStep_ = 0;
  btVector3 keptTurning_{0, 0, 0};
  bool turningKept_ = false;
};

}  // namespace curbside
