/*
 * Converts between an object's pose and the Bullet body's centre-of-mass pose, and keeps shape and
 * mass in step with the colliders. addPart() and removePart() change `shape_` and `parts_`
 * together, mark the mass stale and let chooseShape() pick what Bullet collides with. applyMass()
 * has to follow, as the inertia comes from the shape chosen there.
 */
#include "engine/physics/bullet/body_state.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace curbside {

BodyState::BodyState(RigidBody& owner)
    : owner_(&owner), body_(btRigidBody::btRigidBodyConstructionInfo(owner.mass(), &motion_, &shape_)) {
  // A void pointer must be read back as the type it was stored from, hence the cast to the base.
  body_.setUserPointer(static_cast<CollisionOwner*>(this));
}

BodyState::~BodyState() = default;

Collider* BodyState::colliderAt(int childIndex) const {
  // Another shape is set only while there is exactly one part, so front() exists and the index
  // does not matter.
  if (body_.getCollisionShape() != &shape_) return parts_.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(parts_.size())) return nullptr;
  return parts_[static_cast<std::size_t>(childIndex)];
}

btTransform BodyState::poseFromObject() const {
  const Transform& transform = owner_->transform();
  btTransform pose = toBullet(transform.position(), transform.rotation());
  // For an unrotated object at (10, 0, 0) with centre of mass (0, 0.5, 0), the body's origin is
  // (10, 0.5, 0).
  pose.setOrigin(pose * toBullet(owner_->centerOfMass));
  return pose;
}

void BodyState::writePoseToObject() {
  const btTransform& pose = body_.getWorldTransform();
  const btVector3 origin = pose * toBullet(-owner_->centerOfMass);
  Transform& transform = owner_->transform();
  transform.setPositionAndRotation(toGlm(origin), toGlm(pose.getRotation()));
  // Read after the write, so that followBodies() does not take the simulation's own move for one
  // made by code.
  seenVersion = transform.version();
}

void BodyState::moveKinematic(const btTransform& pose) {
  motion_.setWorldTransform(pose);
  // The interpolation pose stays at the old place, since the velocity is worked out from the
  // difference.
  body_.setWorldTransform(pose);
}

void BodyState::teleport(const btTransform& pose) {
  motion_.setWorldTransform(pose);
  body_.setWorldTransform(pose);
  body_.setInterpolationWorldTransform(pose);
}

btTransform BodyState::partPose(const Collider& collider) const {
  const Transform& part = collider.transform();
  const btTransform world = toBullet(part.transformPoint(collider.center), part.rotation());
  return poseFromObject().inverse() * world;
}

bool BodyState::addPart(Collider& collider, btCollisionShape& shape) {
  shape_.addChildShape(partPose(collider), &shape);
  parts_.push_back(&collider);
  massStale_ = true;
  return chooseShape();
}

bool BodyState::removePart(const Collider& collider) {
  const auto it = std::find(parts_.begin(), parts_.end(), &collider);
  if (it == parts_.end()) return false;
  // Bullet fills the gap with the last child; the part list mirrors that.
  const auto index = static_cast<int>(it - parts_.begin());
  shape_.removeChildShapeByIndex(index);
  *it = parts_.back();
  // Removing the first of parts A, B, C leaves C, B in both lists.
  parts_.pop_back();
  massStale_ = true;
  return chooseShape();
}

// The test is on what the data says rather than on the computed pose, so that rounding never decides it: a centred
// collider on the object of a body whose centre of mass is the object's origin sits exactly at the body's frame.
bool BodyState::chooseShape() {
  btCollisionShape* chosen = &shape_;
  if (parts_.size() == 1) {
    const Collider& only = *parts_.front();
    const glm::vec3 origin(0.f);
    if (&only.object() == &owner_->object() && only.center == origin && owner_->centerOfMass == origin) {
      chosen = shape_.getChildShape(0);
    }
  }
  if (chosen == body_.getCollisionShape()) return false;
  body_.setCollisionShape(chosen);
  return true;
}

void BodyState::applyMass() {
  if (owner_->isKinematic()) {
    body_.setMassProps(0, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    if (!parts_.empty()) body_.getCollisionShape()->calculateLocalInertia(owner_->mass(), inertia);
    body_.setMassProps(owner_->mass(), inertia);
  }
  // setMassProps() sets only the local inertia; the world tensor has to be derived from it again.
  body_.updateInertiaTensor();
  massStale_ = false;
}

}  // namespace curbside
