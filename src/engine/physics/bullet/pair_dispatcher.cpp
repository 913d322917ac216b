#include "engine/physics/bullet/pair_dispatcher.h"

#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/bullet/collision_groups.h"
#include "engine/physics/bullet/collision_owner.h"
#include "engine/physics/bullet/contact_tracker.h"
#include "engine/physics/bullet/shape_overlap.h"
#include "engine/physics/collider.h"

namespace curbside {

namespace {

constexpr btScalar kBoundsSlack = 0.05f;  // m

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
  // The broadphase keeps a pair while the two's enlarged bounds meet; their own bounds part most pairs at once.
  // Those hold the shapes with a margin and were refreshed for this pass, but for a sleeping body's, which are
  // from the step before it fell asleep, when it moved less than a centimetre: the slack covers that.
  const btVector3 slack(kBoundsSlack, kBoundsSlack, kBoundsSlack);
  const btBroadphaseProxy& triggerProxy = *trigger.getBroadphaseHandle();
  const btBroadphaseProxy& otherProxy = *other.getBroadphaseHandle();
  if (!TestAabbAgainstAabb2(triggerProxy.m_aabbMin - slack, triggerProxy.m_aabbMax + slack, otherProxy.m_aabbMin,
                            otherProxy.m_aabbMax)) {
    return;
  }
  Collider* triggerCollider = CollisionOwner::colliderOf(trigger, -1);
  if (!triggerCollider) return;
  const btCollisionShape& triggerShape = *trigger.getCollisionShape();
  const btTransform& triggerPose = trigger.getWorldTransform();
  const btCollisionShape& otherShape = *other.getCollisionShape();
  if (!otherShape.isCompound()) {
    Collider* collider = CollisionOwner::colliderOf(other, -1);
    if (collider && shapesOverlap(triggerShape, triggerPose, otherShape, other.getWorldTransform())) {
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
