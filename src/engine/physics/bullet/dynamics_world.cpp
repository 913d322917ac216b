#include "engine/physics/bullet/dynamics_world.h"

namespace curbside {

void DynamicsWorld::createPredictiveContacts(btScalar step) {
  bool anySwept = m_predictiveManifolds.size() > 0;
  for (int i = 0; !anySwept && i < m_nonStaticRigidBodies.size(); ++i) {
    anySwept = m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0;
  }
  if (anySwept) btDiscreteDynamicsWorld::createPredictiveContacts(step);
}

}  // namespace curbside
