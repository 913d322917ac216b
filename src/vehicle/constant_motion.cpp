/*
 * Carries out a constant motion along two routes that exclude each other. The frame callback
 * writes the transform only when the object has no rigid body. The physics callback serves bodies:
 * a kinematic one shares the same pose update, and any other is given its velocities afresh each
 * step.
 */
#include "vehicle/constant_motion.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigid_body.h"

namespace curbside::vehicle {

void ConstantMotion::onFrame() {
  if (object().getComponent<RigidBody>()) return;
  move(static_cast<float>(engine().clock().deltaTime()));
}

void ConstantMotion::onPhysicsStep() {
  RigidBody* body = object().getComponent<RigidBody>();
  if (!body) return;
  if (body->isKinematic()) {
    move(static_cast<float>(engine().clock().fixedDeltaTime()));
    return;
  }
  const glm::quat frame = localSpace ? transform().rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
  body->setVelocity(frame * velocity);
  body->setAngularVelocity(frame * angularVelocity);
}

void ConstantMotion::move(float seconds) {
  const Space space = localSpace ? Space::Local : Space::World;
  const Transform::OneChange moveAndTurn(transform());
  // Translating first means that, in local space, the path follows the orientation from before
  // this step's turn.
  transform().translate(velocity * seconds, space);
  transform().rotate(angularVelocity * seconds, space);
}

void ConstantMotion::registerType(TypeRegistry& types) {
  types.add<ConstantMotion>("ConstantMotion")
      .field("velocity", &ConstantMotion::velocity)
      .field("angularVelocity", &ConstantMotion::angularVelocity)
      .field("localSpace", &ConstantMotion::localSpace);
}

}  // namespace curbside::vehicle
