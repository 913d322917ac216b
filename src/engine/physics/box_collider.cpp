/*
 * Gives the physics side a box of full extents, before any scaling, and registers `size` as a
 * field.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/type_builder.h"

namespace curbside {

ColliderShape BoxCollider::shape() const { return {ColliderShape::Kind::Box, size}; }

void BoxCollider::registerType(TypeRegistry& types) {
  types.add<BoxCollider, Collider>("BoxCollider").field("size", &BoxCollider::size);
}

}  // namespace curbside
