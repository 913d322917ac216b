/*
 * Adds the joint to the Bullet world when enabled and removes it when disabled, while the record
 * it owns holds the broken flag.
 */
#include "engine/physics/fixed_joint.h"

#include "engine/core/type_builder.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/bullet/joint_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace curbside {

FixedJoint::FixedJoint() : state_(std::make_unique<JointState>(*this)) {}

// Defined here because destroying the unique_ptr needs the complete JointState, which the header
// only declares.
FixedJoint::~FixedJoint() = default;

bool FixedJoint::broken() const { return state_->broken; }

void FixedJoint::onEnable() { PhysicsWorld::of(engine()).bullet().addJoint(*this); }

void FixedJoint::onDisable() { PhysicsWorld::of(engine()).bullet().removeJoint(*this); }

void FixedJoint::registerType(TypeRegistry& types) {
  types.add<FixedJoint>("FixedJoint")
      .field("connectedBody", &FixedJoint::connectedBody)
      .field("breakForce", &FixedJoint::breakForce);
}

}  // namespace curbside
