#include "engine/physics/bullet/pair_dispatcher.h"

#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/bullet/collision_groups.h"
#include "engine/physics/bullet/collision_owner.h"
#include "engine/physics/bullet/contact_tracker.h"
#include "engine/physics/bullet/shape_overlap.h"
#include "engine/physics/collider.h"

namespace curbside {

namespace {

bool isTrigger(const btBroadphaseProxy& proxy) { return proxy.m_collisionFilterGroup == collision::kTrigger; }

bool boundsOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
  btVector3 minA;
  btVector3 maxA;
  btVector3 minB;
  btVector3 maxB;
  a.getAabb(poseA, minA, maxA);
  b.getAabb(poseB, minB, maxB);
  return TestAabbAgainstAabb2(minA, maxA, minB, maxB);
}

}  // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration& configuration, ContactTracker& tracker)
    : btCollisionDispatcher(&configuration), tracker_(&tracker) {
  setNearCallback(&PairDispatcher::nearCallback);
}

void PairDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                  const btDispatcherInfo& info) {
  const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  auto& self = static_cast<PairDispatcher&>(dispatcher);
  const bool firstIsTrigger = isTrigger(*pair.m_pProxy0);
  if (!firstIsTrigger && !isTrigger(*pair.m_pProxy1)) {
    // Bullet processes no pair of two sleeping objects (needsCollision): every resting cone's pair with the ground
    // ends here, without the calls that would find that out.
    if (!first->isActive() && !second->isActive()) return;
    if (self.staticPairs_.leavesOut(pair, dispatcher)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  // Not needsCollision(): it skips pairs of two sleeping objects, and a trigger sleeps while a body resting in it
  // must go on staying there every step. Only the filters count.
  if (!first->checkCollideWith(second) || !second->checkCollideWith(first)) return;
  if (firstIsTrigger) {
    self.testTriggerPair(*first, *second);
  } else {
    self.testTriggerPair(*second, *first);
  }
}

void PairDispatcher::testTriggerPair(const btCollisionObject& trigger, const btCollisionObject& other) {
  Collider* triggerCollider = CollisionOwner::colliderOf(trigger, -1);
  if (!triggerCollider) return;
  const btCollisionShape& triggerShape = *trigger.getCollisionShape();
  const btTransform& triggerPose = trigger.getWorldTransform();
  const btCollisionShape& otherShape = *other.getCollisionShape();
  if (!otherShape.isCompound()) {
    // Moving triggers and kinematic bodies pair while their broadphase bounds, which reach ahead, meet.
    Collider* collider = CollisionOwner::colliderOf(other, -1);
    const btTransform& otherPose = other.getWorldTransform();
    if (collider && boundsOverlap(triggerShape, triggerPose, otherShape, otherPose) &&
        shapesOverlap(triggerShape, triggerPose, otherShape, otherPose)) {
      tracker_->noteOverlap(triggerCollider->state(), collider->state());
    }
    return;
  }
  // Only bodies pair with triggers, and their compounds hold a few colliders each.
  const auto& compound = static_cast<const btCompoundShape&>(otherShape);
  for (int child = 0; child < compound.getNumChildShapes(); ++child) {
    const btCollisionShape& childShape = *compound.getChildShape(child);
    const btTransform childPose = other.getWorldTransform() * compound.getChildTransform(child);
    if (!boundsOverlap(triggerShape, triggerPose, childShape, childPose)) continue;
    if (!shapesOverlap(triggerShape, triggerPose, childShape, childPose)) continue;
    if (Collider* collider = CollisionOwner::colliderOf(other, child)) {
      tracker_->noteOverlap(triggerCollider->state(), collider->state());
    }
  }
}

}  // namespace curbside
