#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/bullet/collision_owner.h"

namespace curbside {

class ColliderState;
class Transform;

// Every static collider of the world as children of one static compound object. Bullet walks every collision object
// several times per step; thousands of static boxes as objects of their own would cost more than the rest of the
// step together, while as compound children only those near a body are ever looked at.
class StaticGeometry final : public CollisionOwner {
 public:
  explicit StaticGeometry(btCollisionWorld& world);
  ~StaticGeometry() override;
  StaticGeometry(const StaticGeometry&) = delete;
  StaticGeometry& operator=(const StaticGeometry&) = delete;

  Collider* colliderAt(int childIndex) const override;

  // Joining and leaving take effect at the next sync; until then the compound is out of the world.
  void add(ColliderState& state);
  void remove(ColliderState& state);
  // Rebuilds the compound when colliders joined or left, then follows the objects that code moved.
  void sync();

 private:
  struct Entry {
    ColliderState* state;
    const Transform* transform;
    std::uint64_t seenVersion;
  };

  void rebuild();
  void followMovedObjects();
  void leaveWorld();

  btCollisionWorld* world_;
  std::unique_ptr<btCompoundShape> compound_;
  btCollisionObject object_;
  std::vector<Entry> entries_;  // entries_[i] is child i of the compound once rebuilt
  bool stale_ = false;
  bool inWorld_ = false;
};

}  // namespace curbside
