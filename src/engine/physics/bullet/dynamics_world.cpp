/*
 * Trims the passes that Bullet's step makes over the bodies. predictUnconstraintMotion records the
 * step length and flags in a sleeping body's BodyMotion that its prediction was skipped;
 * catchUpPrediction uses both to make that one prediction up later. The casts here rely on every
 * rigid body carrying a BodyMotion as its motion state.
 */
#include "engine/physics/bullet/dynamics_world.h"

#include "engine/physics/bullet/body_motion.h"

namespace curbside {

namespace {

BodyMotion& motionOf(btRigidBody& body) { return *static_cast<BodyMotion*>(body.getMotionState()); }

}  // namespace

void DynamicsWorld::predictUnconstraintMotion(btScalar step) {
  predictedStep_ = step;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.isStaticOrKinematicObject()) continue;
    const bool asleep = body.getActivationState() == ISLAND_SLEEPING;
    motionOf(body).predictionSkipped = asleep;
    if (asleep) continue;
    body.applyDamping(step);
    body.predictIntegratedTransform(step, body.getInterpolationWorldTransform());
  }
}

// With the velocities the body slept with, zero, whatever code has set since.
void DynamicsWorld::catchUpPrediction(btRigidBody& body) const {
  BodyMotion& motion = motionOf(body);
  if (!motion.predictionSkipped) return;
  // Cleared at once, so a second call before the next prediction pass does nothing.
  motion.predictionSkipped = false;
  const btVector3 velocity = body.getLinearVelocity();
  const btVector3 turning = body.getAngularVelocity();
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.predictIntegratedTransform(predictedStep_, body.getInterpolationWorldTransform());
  body.setLinearVelocity(velocity);
  body.setAngularVelocity(turning);
}

void DynamicsWorld::createPredictiveContacts(btScalar step) {
  // Manifolds left from an earlier step also call for Bullet's pass, because that pass releases
  // them before it makes new ones.
  bool anySwept = m_predictiveManifolds.size() > 0;
  for (int i = 0; !anySwept && i < m_nonStaticRigidBodies.size(); ++i) {
    anySwept = m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0;
  }
  if (anySwept) btDiscreteDynamicsWorld::createPredictiveContacts(step);
}

void DynamicsWorld::updateAabbs() {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* object = m_collisionObjects[i];
    // Tested before m_forceUpdateAllAabbs, so even a forced update leaves the kept bounds alone.
    if (kinematicBoundsKept_ && object->isKinematicObject()) continue;
    if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
  }
}

// Bullet's loop: kinematic bodies carry the static flag too (they have no mass), so they are found among all objects.
void DynamicsWorld::saveKinematicState(btScalar step) {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
    // The upcast gives null for collision objects that are not rigid bodies.
    if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
    motionOf(*body).saveKinematicState(*body, step);
  }
}

}  // namespace curbside
