/*
 * Sets the freeze flags of an object's rigid body and, if the body is live, restarts it so that
 * they take effect.
 */
#include "game/cameras/rotation_freeze.h"

#include "engine/core/scene_object.h"
#include "engine/physics/rigid_body.h"

namespace curbside::game {

void freezeRotation(SceneObject& object) {
  RigidBody* body = object.getComponent<RigidBody>();
  if (!body) return;
  body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = true;
  // An inactive body needs no restart, as it will read the flags when it enters the world.
  if (!body->isActiveAndEnabled()) return;
  body->setEnabled(false);
  body->setEnabled(true);
}

}  // namespace curbside::game
