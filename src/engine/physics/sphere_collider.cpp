/*
 * Describes a ball by its unscaled radius and registers that radius on top of the fields inherited
 * from Collider.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/core/type_builder.h"

namespace curbside {

ColliderShape SphereCollider::shape() const {
  ColliderShape shape{ColliderShape::Kind::Sphere};
  shape.radius = radius;
  return shape;
}

void SphereCollider::registerType(TypeRegistry& types) {
  types.add<SphereCollider, Collider>("SphereCollider").field("radius", &SphereCollider::radius);
}

}  // namespace curbside
