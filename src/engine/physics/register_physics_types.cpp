/*
 * Registers the physics module's component types in one pass, base class before the classes that
 * extend it, so a new collider type belongs after the Collider line.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/cylinder_collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace curbside {

void registerPhysicsTypes(TypeRegistry& types) {
  Collider::registerType(types);  // the base first: the colliders below look up its fields
  BoxCollider::registerType(types);
  SphereCollider::registerType(types);
  CapsuleCollider::registerType(types);
  CylinderCollider::registerType(types);
  // RigidBody names no base type when it registers, so it does not depend on the collider lines
  // above.
  RigidBody::registerType(types);
  FixedJoint::registerType(types);
}

}  // namespace curbside
