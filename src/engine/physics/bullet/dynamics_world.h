#pragma once

#include <btBulletDynamicsCommon.h>

namespace curbside {

// Bullet's dynamics world without two passes over every body whose work the physics world never uses. Nothing
// ends differently: each pass only writes what nobody reads.
// - After each step Bullet copies every dynamic body's pose into its motion state. The world reads the poses of
//   dynamic bodies from the bodies themselves (BodyState::writePoseToObject); only kinematic bodies' motion states
//   are read, by Bullet, and the world writes those itself (BodyState::moveKinematic).
// - Before the collision pass Bullet predicts every body's motion to compare it with the body's swept-collision
//   threshold. While no body has one (none does by default), that comparison can only fail.
// And passes done more cheaply:
// - The kinematic bodies' velocities, which their motion states (BodyMotion, the motion state of every body in this
//   world) work out as Bullet does, reusing what does not change.
// - Bullet damps the velocities of every dynamic body and predicts its next pose (its interpolation pose), asleep or
//   not. A sleeping body's velocities are zero (Bullet zeroes them at the end of every step it sleeps), so damping
//   leaves them as they are, and its interpolation pose is read only for the bounds of an awake body, which Bullet
//   works out after predicting again within the step: both are skipped for sleeping bodies. The one reader between
//   steps, the bounds of a sleeping body woken for a change of mass, asks for the prediction then
//   (catchUpPrediction).
// The physics world keeps the broadphase bounds of kinematic bodies itself (PaddedBounds) and tells this world so:
// Bullet's pass over the bounds of every awake object then leaves them alone.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void synchronizeMotionStates() override {}
  void updateAabbs() override;

  void keepKinematicBounds() { kinematicBoundsKept_ = true; }
  // Predicts the interpolation pose of a body that slept through the last step's prediction, as that step would have.
  void catchUpPrediction(btRigidBody& body) const;

 protected:
  void predictUnconstraintMotion(btScalar step) override;
  void createPredictiveContacts(btScalar step) override;
  void saveKinematicState(btScalar step) override;

 private:
  bool kinematicBoundsKept_ = false;
  btScalar predictedStep_ = 0;
};

}  // namespace curbside
