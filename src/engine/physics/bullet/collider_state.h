#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/bullet/collision_owner.h"
#include "engine/physics/bullet/padded_bounds.h"

namespace curbside {

class Collider;
class RigidBody;

// The physics world's record of one collider: where it has been placed and the Bullet objects it owns.
class ColliderState final : public CollisionOwner, public TransformWatcher {
 public:
  enum class Role {
    Outside,   // not in the world
    Waiting,   // in the world, to be placed before the next step
    Static,    // a child of the static geometry
    Trigger,   // its own collision object
    BodyPart,  // a child of its body's compound
  };

  explicit ColliderState(Collider& collider) : collider(collider) {}
  ~ColliderState();
  ColliderState(const ColliderState&) = delete;
  ColliderState& operator=(const ColliderState&) = delete;

  Collider* colliderAt(int /*childIndex*/) const override { return &collider; }
  // Whether physics moves it: it belongs to a body that is not kinematic.
  bool movable() const;

  // A collider that stands still unless code moves it (static or trigger) is told when its object moves, and then
  // puts itself once on `queue`, which the world works through before its next step.
  void followMoves(std::vector<ColliderState*>& queue);
  void stopFollowingMoves();
  void transformChanged(const Transform& transform) override;
  // Taken off the queue: the next move queues it again.
  void moveTaken() { queued_ = false; }

  Collider& collider;
  std::uint64_t serial = 0;  // registration order in the world; orders reports deterministically
  Role role = Role::Outside;
  RigidBody* body = nullptr;  // for body parts and triggers that belong to a body
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> triggerObject;
  int staticIndex = -1;  // position among the static geometry's entries
  PaddedBounds padded;   // a trigger's broadphase bounds

 private:
  std::vector<ColliderState*>* moveQueue_ = nullptr;
  bool queued_ = false;
};

}  // namespace curbside
