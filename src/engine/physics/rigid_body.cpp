/*
 * Forwards a component's mass, motion and enabled state to its Bullet body, which is reached
 * through the BodyState the component owns. The setters test inWorld before they touch that body,
 * and onEnable and onDisable hand it to the Bullet world and take it back. Units change here:
 * degrees outside, radians in Bullet.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/type_builder.h"
#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/physics_world.h"

namespace curbside {

// The tuning fields, mass_ and kinematic_ are declared before state_, so they already hold their
// defaults when BodyState receives the half-built component.
RigidBody::RigidBody() : state_(std::make_unique<BodyState>(*this)) {}

// Defined here because the header only forward-declares BodyState, and unique_ptr needs the
// complete type to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::setMass(float kilograms) {
  mass_ = kilograms;
  // Outside the world the new mass is still kept in mass_; only the update of the Bullet body is
  // skipped.
  if (!state_->inWorld) return;
  state_->applyMass();
  state_->body().activate(true);
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  if (state_->inWorld) PhysicsWorld::of(engine()).bullet().applyKinematic(*this);
}

glm::vec3 RigidBody::velocity() const {
  return state_->inWorld ? toGlm(state_->body().getLinearVelocity()) : glm::vec3(0.f);
}

void RigidBody::setVelocity(const glm::vec3& metresPerSecond) {
  if (!state_->inWorld || kinematic_) return;
  state_->body().setLinearVelocity(toBullet(metresPerSecond));
  state_->body().activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
  // Bullet works in radians: a spin of 3.14 rad/s is reported as about 180.
  return state_->inWorld ? glm::degrees(toGlm(state_->body().getAngularVelocity())) : glm::vec3(0.f);
}

void RigidBody::setAngularVelocity(const glm::vec3& degreesPerSecond) {
  if (!state_->inWorld || kinematic_) return;
  state_->body().setAngularVelocity(toBullet(glm::radians(degreesPerSecond)));
  state_->body().activate(true);
}

bool RigidBody::isSleeping() const { return state_->inWorld && !state_->body().isActive(); }

void RigidBody::onEnable() { PhysicsWorld::of(engine()).bullet().addBody(*this); }

void RigidBody::onDisable() { PhysicsWorld::of(engine()).bullet().removeBody(*this); }

void RigidBody::registerType(TypeRegistry& types) {
  types.add<RigidBody>("RigidBody")
      .property<float>("mass", &RigidBody::mass, &RigidBody::setMass)
      .property<bool>("isKinematic", &RigidBody::isKinematic, &RigidBody::setKinematic)
      .field("useGravity", &RigidBody::useGravity)
      .field("drag", &RigidBody::drag)
      .field("angularDrag", &RigidBody::angularDrag)
      .field("freezeRotationX", &RigidBody::freezeRotationX)
      .field("freezeRotationY", &RigidBody::freezeRotationY)
      .field("freezeRotationZ", &RigidBody::freezeRotationZ)
      .field("centerOfMass", &RigidBody::centerOfMass);
}

}  // namespace curbside
