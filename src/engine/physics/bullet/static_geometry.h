#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet/collision_owner.h"
#include "engine/physics/bullet/padded_bounds.h"
#include "engine/physics/bullet/static_pair_filter.h"

namespace curbside {

class ColliderState;

// Every static collider of the world as children of one static compound object. Bullet walks every collision object
// several times per step; thousands of static boxes as objects of their own would cost more than the rest of the
// step together, while as compound children only those near a body are ever looked at.
class StaticGeometry final : public CollisionOwner {
 public:
  // `pairs` is told whenever the compound joins, leaves or changes.
  StaticGeometry(btCollisionWorld& world, StaticPairFilter& pairs);
  ~StaticGeometry() override;
  StaticGeometry(const StaticGeometry&) = delete;
  StaticGeometry& operator=(const StaticGeometry&) = delete;

  Collider* colliderAt(int childIndex) const override;

  // Joining and leaving take effect at the next sync; until then the compound is out of the world.
  void add(ColliderState& state);
  void remove(ColliderState& state);
  // Follows an object that code moved; returns the bounds of both the place it left and the one it took, for waking
  // the bodies that rest there.
  Bounds move(ColliderState& state);
  // Rebuilds the compound when colliders joined or left, or refreshes its bounds when some moved. Returns whether it
  // rebuilt: the compound then has none of its old pairs and contacts.
  bool sync();

 private:
  Bounds placedBounds(const ColliderState& state) const;
  void rebuild();
  void leaveWorld();

  btCollisionWorld* world_;
  StaticPairFilter* pairs_;
  std::unique_ptr<btCompoundShape> compound_;
  btCollisionObject object_;
  std::vector<ColliderState*> entries_;  // entries_[i] is child i of the compound once rebuilt
  bool stale_ = false;
  bool moved_ = false;
  bool inWorld_ = false;
};

}  // namespace curbside
