/*
 * Describes a cylinder by its unscaled radius and full height, and registers both as fields of a
 * type derived from Collider.
 */
#include "engine/physics/cylinder_collider.h"

#include "engine/core/type_builder.h"

namespace curbside {

ColliderShape CylinderCollider::shape() const {
  ColliderShape shape{ColliderShape::Kind::Cylinder};
  shape.radius = radius;
  shape.height = height;
  return shape;
}

void CylinderCollider::registerType(TypeRegistry& types) {
  types.add<CylinderCollider, Collider>("CylinderCollider")
      .field("radius", &CylinderCollider::radius)
      .field("height", &CylinderCollider::height);
}

}  // namespace curbside
