/*
 * Keeps all static colliders as children of one compound, changed lazily. Adding or removing a
 * collider only edits the entry list, marks the compound stale and takes it out of the world; the
 * next sync builds a new one and puts it back. A move in a compound that is not stale updates the
 * child in place and leaves the outer bounds to sync. The pair filter is told of each of these
 * changes, since it caches child bounds.
 */
#include "engine/physics/bullet/static_geometry.h"

#include "engine/core/scene_object.h"
#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/bullet/collision_groups.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/collider.h"

namespace curbside {

namespace {

btTransform volumePose(const Collider& collider) {
  const Transform& transform = collider.transform();
  return toBullet(transform.transformPoint(collider.center), transform.rotation());
}

Bounds boundsAt(const btCollisionShape& shape, const btTransform& pose) {
  Bounds bounds;
  shape.getAabb(pose, bounds.min, bounds.max);
  return bounds;
}

}  // namespace

StaticGeometry::StaticGeometry(btCollisionWorld& world, StaticPairFilter& pairs) : world_(&world), pairs_(&pairs) {
  object_.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  // User pointers are untyped, so the cast fixes the stored address as that of the CollisionOwner
  // base, the type it can be read back as.
  object_.setUserPointer(static_cast<CollisionOwner*>(this));
}

// The world and the pair filter must outlive this object, as both may be called here.
StaticGeometry::~StaticGeometry() { leaveWorld(); }

Collider* StaticGeometry::colliderAt(int childIndex) const {
  if (childIndex < 0 || childIndex >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<std::size_t>(childIndex)]->collider;
}

void StaticGeometry::add(ColliderState& state) {
  state.staticIndex = static_cast<int>(entries_.size());
  entries_.push_back(&state);
  stale_ = true;
  leaveWorld();
}

void StaticGeometry::remove(ColliderState& state) {
  const auto index = static_cast<std::size_t>(state.staticIndex);
  // The last entry fills the gap, which keeps removal constant-time but breaks the match between
  // entries and compound children until the rebuild. When the leaving entry is itself the last,
  // this assigns it to itself, so its index may be set to -1 only afterwards.
  entries_[index] = entries_.back();
  entries_[index]->staticIndex = static_cast<int>(index);
  entries_.pop_back();
  state.staticIndex = -1;
  stale_ = true;
  // The compound still points at the leaving collider's shape: Bullet must not see it again before the rebuild.
  leaveWorld();
}

Bounds StaticGeometry::move(ColliderState& state) {
  // Must be read before the child's transform is updated below, or the place it left would be
  // lost.
  Bounds swept = placedBounds(state);
  const btTransform pose = volumePose(state.collider);
  const Bounds now = boundsAt(*state.shape, pose);
  swept.min.setMin(now.min);
  swept.max.setMax(now.max);
  // A compound waiting for its rebuild takes every pose then.
  if (!stale_ && compound_) {
    // Passing false puts off recalculating the compound's bounds, so many moves before a sync cost
    // one recalculation.
    compound_->updateChildTransform(state.staticIndex, pose, false);
    moved_ = true;
  }
  return swept;
}

// Where Bullet has the collider now: its place in the built compound, else where its object stands.
Bounds StaticGeometry::placedBounds(const ColliderState& state) const {
  if (stale_ || !compound_) return boundsAt(*state.shape, volumePose(state.collider));
  return boundsAt(*state.shape, compound_->getChildTransform(state.staticIndex));
}

bool StaticGeometry::sync() {
  const bool rebuilt = stale_;
  if (stale_) {
    rebuild();
  } else if (moved_) {
    compound_->recalculateLocalAabb();
    world_->updateSingleAabb(&object_);
    pairs_->watch(&object_);
  }
  moved_ = false;
  return rebuilt;
}

void StaticGeometry::rebuild() {
  stale_ = false;
  // The object is already out of the world, because add and remove take it out when they set
  // stale_, so the old compound can be freed.
  compound_.reset();
  if (entries_.empty()) return;
  compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(entries_.size()));
  for (ColliderState* entry : entries_) compound_->addChildShape(volumePose(entry->collider), entry->shape.get());
  // Shape and pose are set before joining, as Bullet computes the broadphase bounds from them on
  // entry. The identity pose makes each child's transform its world pose.
  object_.setCollisionShape(compound_.get());
  object_.setWorldTransform(btTransform::getIdentity());
  world_->addCollisionObject(&object_, collision::kStatic, collision::maskOf(collision::kStatic));
  // Static geometry never needs its bounds refreshed by Bullet's own per-step pass.
  object_.forceActivationState(ISLAND_SLEEPING);
  inWorld_ = true;
  pairs_->watch(&object_);
}

void StaticGeometry::leaveWorld() {
  if (!inWorld_) return;
  world_->removeCollisionObject(&object_);
  inWorld_ = false;
  pairs_->watch(nullptr);
}

}  // namespace curbside
