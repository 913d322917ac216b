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

}  // namespace

StaticGeometry::StaticGeometry(btCollisionWorld& world) : world_(&world) {
  object_.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  object_.setUserPointer(static_cast<CollisionOwner*>(this));
}

StaticGeometry::~StaticGeometry() { leaveWorld(); }

Collider* StaticGeometry::colliderAt(int childIndex) const {
  if (childIndex < 0 || childIndex >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<std::size_t>(childIndex)].state->collider;
}

void StaticGeometry::add(ColliderState& state) {
  state.staticIndex = static_cast<int>(entries_.size());
  entries_.push_back({&state, &state.collider.transform(), state.collider.transform().version()});
  stale_ = true;
  leaveWorld();
}

void StaticGeometry::remove(ColliderState& state) {
  const auto index = static_cast<std::size_t>(state.staticIndex);
  entries_[index] = entries_.back();
  entries_[index].state->staticIndex = static_cast<int>(index);
  entries_.pop_back();
  state.staticIndex = -1;
  stale_ = true;
  // The compound still points at the leaving collider's shape: Bullet must not see it again before the rebuild.
  leaveWorld();
}

void StaticGeometry::sync() {
  if (stale_) {
    rebuild();
  } else {
    followMovedObjects();
  }
}

void StaticGeometry::rebuild() {
  stale_ = false;
  compound_.reset();
  if (entries_.empty()) return;
  compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(entries_.size()));
  for (Entry& entry : entries_) {
    compound_->addChildShape(volumePose(entry.state->collider), entry.state->shape.get());
    entry.seenVersion = entry.transform->version();
  }
  object_.setCollisionShape(compound_.get());
  object_.setWorldTransform(btTransform::getIdentity());
  world_->addCollisionObject(&object_, collision::kStatic, collision::maskOf(collision::kStatic));
  // Static geometry never needs its bounds refreshed by Bullet's own per-step pass.
  object_.forceActivationState(ISLAND_SLEEPING);
  inWorld_ = true;
}

void StaticGeometry::followMovedObjects() {
  bool moved = false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    const std::uint64_t version = entry.transform->version();
    if (version == entry.seenVersion) continue;
    entry.seenVersion = version;
    compound_->updateChildTransform(static_cast<int>(i), volumePose(entry.state->collider), false);
    moved = true;
  }
  if (!moved) return;
  compound_->recalculateLocalAabb();
  world_->updateSingleAabb(&object_);
}

void StaticGeometry::leaveWorld() {
  if (!inWorld_) return;
  world_->removeCollisionObject(&object_);
  inWorld_ = false;
}

}  // namespace curbside
