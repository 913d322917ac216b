#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "engine/physics/bullet/collision_owner.h"

namespace curbside {

class Collider;
class RigidBody;

// The physics world's record of one collider: where it has been placed and the Bullet objects it owns.
class ColliderState final : public CollisionOwner {
 public:
  enum class Role {
    Outside,   // not in the world
    Waiting,   // in the world, to be placed before the next step
    Static,    // a child of the static geometry
    Trigger,   // its own collision object
    BodyPart,  // a child of its body's compound
  };

  explicit ColliderState(Collider& collider) : collider(collider) {}

  Collider* colliderAt(int /*childIndex*/) const override { return &collider; }
  // Whether physics moves it: it belongs to a body that is not kinematic.
  bool movable() const;

  Collider& collider;
  std::uint64_t serial = 0;  // registration order in the world; orders reports deterministically
  Role role = Role::Outside;
  RigidBody* body = nullptr;  // for body parts and triggers that belong to a body
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> triggerObject;
  int staticIndex = -1;           // position among the static geometry's entries
  std::uint64_t seenVersion = 0;  // of the collider's transform, for triggers
};

}  // namespace curbside
