/*
 * Describes a capsule by its unscaled radius and full height, and registers both as fields of a
 * type derived from Collider.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/core/type_builder.h"

namespace curbside {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape shape{ColliderShape::Kind::Capsule};
  shape.radius = radius;
  shape.height = height;
  return shape;
}

void CapsuleCollider::registerType(TypeRegistry& types) {
  types.add<CapsuleCollider, Collider>("CapsuleCollider")
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height);
}

}  // namespace curbside
