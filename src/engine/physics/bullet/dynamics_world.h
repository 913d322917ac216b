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
// And one pass done more cheaply: the kinematic bodies' velocities, which their motion states (BodyMotion, the
// motion state of every body in this world) work out as Bullet does, reusing what does not change.
// The physics world keeps the broadphase bounds of kinematic bodies itself (PaddedBounds) and tells this world so:
// Bullet's pass over the bounds of every awake object then leaves them alone.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void synchronizeMotionStates() override {}
  void updateAabbs() override;

  void keepKinematicBounds() { kinematicBoundsKept_ = true; }

 protected:
  void createPredictiveContacts(btScalar step) override;
  void saveKinematicState(btScalar step) override;

 private:
  bool kinematicBoundsKept_ = false;
};

}  // namespace curbside
