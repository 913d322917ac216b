#include "engine/physics/bullet/dynamics_world.h"

#include "engine/physics/bullet/body_motion.h"

namespace curbside {

void DynamicsWorld::createPredictiveContacts(btScalar step) {
  bool anySwept = m_predictiveManifolds.size() > 0;
  for (int i = 0; !anySwept && i < m_nonStaticRigidBodies.size(); ++i) {
    anySwept = m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0;
  }
  if (anySwept) btDiscreteDynamicsWorld::createPredictiveContacts(step);
}

void DynamicsWorld::updateAabbs() {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* object = m_collisionObjects[i];
    if (kinematicBoundsKept_ && object->isKinematicObject()) continue;
    if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
  }
}

// Bullet's loop: kinematic bodies carry the static flag too (they have no mass), so they are found among all objects.
void DynamicsWorld::saveKinematicState(btScalar step) {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
    if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
    static_cast<BodyMotion*>(body->getMotionState())->saveKinematicState(*body, step);
  }
}

}  // namespace curbside
