#pragma once

#include <btBulletCollisionCommon.h>

namespace curbside {

class Collider;

// What a Bullet collision object stands for: one collider, or a compound whose children are colliders. Every
// collision object the physics world adds carries one as its user pointer.
class CollisionOwner {
 public:
  virtual ~CollisionOwner() = default;
  // The collider of compound child `childIndex` (ignored by single colliders); nullptr when out of range.
  virtual Collider* colliderAt(int childIndex) const = 0;

  static Collider* colliderOf(const btCollisionObject& object, int childIndex) {
    const auto* owner = static_cast<const CollisionOwner*>(object.getUserPointer());
    return owner ? owner->colliderAt(childIndex) : nullptr;
  }
};

}  // namespace curbside
