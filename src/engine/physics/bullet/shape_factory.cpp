/*
 * Builds Bullet shapes from collider descriptions, folding the object's scale into the dimensions.
 * Round shapes must stay round, so uneven scale is reduced to its larger component where a radius
 * needs one number.
 */
#include "engine/physics/bullet/shape_factory.h"

#include <algorithm>

#include "engine/physics/bullet/convert.h"

namespace curbside {

namespace {

// Bullet keeps a collision margin inside a box's extents; a margin thicker than a thin box would turn it inside out.
constexpr float kMaxBoxMargin = 0.04f;
// A half extent of 0.05 gives a margin of 0.01; from 0.2 upward the cap of 0.04 applies.
constexpr float kMarginShareOfThinnestHalf = 0.2f;

std::unique_ptr<btCollisionShape> makeBox(const glm::vec3& halfExtents) {
  auto box = std::make_unique<btBoxShape>(toBullet(halfExtents));
  const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  box->setMargin(std::min(kMaxBoxMargin, thinnest * kMarginShareOfThinnestHalf));
  return box;
}

}  // namespace

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape, const glm::vec3& scale) {
  const glm::vec3 size = glm::abs(scale);
  const float across = std::max(size.x, size.z);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return makeBox(glm::abs(shape.size) * size * 0.5f);
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius * std::max(across, size.y));
    case ColliderShape::Kind::Capsule: {
      const float radius = shape.radius * across;
      // Bullet's capsule height runs between the cap centres. Radius 0.5 and height 2 leave 1; a
      // capsule squashed below its diameter is clamped to 0 and becomes a sphere.
      return std::make_unique<btCapsuleShape>(radius, std::max(0.f, shape.height * size.y - 2.f * radius));
    }
    case ColliderShape::Kind::Cylinder: {
      const float radius = shape.radius * across;
      return std::make_unique<btCylinderShape>(btVector3(radius, shape.height * size.y * 0.5f, radius));
    }
  }
  return nullptr;
}

}  // namespace curbside
