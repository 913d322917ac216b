#include "engine/physics/bullet/contact_tracker.h"

#include <algorithm>

#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/bullet/collision_owner.h"
#include "engine/physics/collider.h"

namespace curbside {

namespace {

const btManifoldPoint* closestPoint(const btPersistentManifold& manifold) {
  const btManifoldPoint* closest = nullptr;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (!closest || point.getDistance() < closest->getDistance()) closest = &point;
  }
  return closest;
}

bool involves(const ColliderState& collider, const ColliderState* a, const ColliderState* b) {
  return a == &collider || b == &collider;
}

}  // namespace

void ContactTracker::beginStep() {
  overlaps_.clear();
  exits_.clear();
  touches_.clear();
}

void ContactTracker::noteOverlap(ColliderState& trigger, ColliderState& other) {
  if (trigger.body && trigger.body == other.body) return;
  overlaps_.push_back({{trigger.serial, other.serial}, &trigger, &other});
}

void ContactTracker::collect(btDispatcher& dispatcher) {
  const int count = dispatcher.getNumManifolds();
  // Slot by slot: a reading past the manifolds of a step is dropped, so that none outlives the step that last read it.
  readings_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    read(*dispatcher.getManifoldByIndexInternal(i), readings_[static_cast<std::size_t>(i)]);
  }
  settleOverlaps();
  settleTouches();
}

// A manifold of two objects that were asleep at its last reading and still are gives what it gave then.
void ContactTracker::read(const btPersistentManifold& manifold, Reading& reading) {
  const btCollisionObject* body0 = manifold.getBody0();
  const btCollisionObject* body1 = manifold.getBody1();
  const bool asleep = !body0->isActive() && !body1->isActive();
  const bool unchanged =
      asleep && reading.asleep && reading.manifold == &manifold && reading.body0 == body0 && reading.body1 == body1;
  if (unchanged) {
    if (reading.touched) touches_.push_back(reading.touch);
    return;
  }
  const bool touched = readAfresh(manifold);
  reading.asleep = asleep;
  reading.touched = asleep && touched;
  if (!asleep) return;  // read afresh next time too: nothing more is kept
  reading.manifold = &manifold;
  reading.body0 = body0;
  reading.body1 = body1;
  if (touched) reading.touch = touches_.back();
}

bool ContactTracker::readAfresh(const btPersistentManifold& manifold) {
  const btManifoldPoint* point = closestPoint(manifold);
  if (!point || point->getDistance() > kHoldDistance) return false;
  // Compound children have manifolds of their own; the point names the child on each side.
  Collider* a = CollisionOwner::colliderOf(*manifold.getBody0(), point->m_index0);
  Collider* b = CollisionOwner::colliderOf(*manifold.getBody1(), point->m_index1);
  if (!a || !b) return false;
  ColliderState& stateA = a->state();
  ColliderState& stateB = b->state();
  if (stateA.body && stateA.body == stateB.body) return false;
  // Two colliders that physics does not move cannot begin to touch; Bullet still pairs a kinematic body with them.
  if (!stateA.movable() && !stateB.movable()) return false;
  addTouch(stateA, stateB, manifold, *point);
  return true;
}

void ContactTracker::addTouch(ColliderState& a, ColliderState& b, const btPersistentManifold& manifold,
                              const btManifoldPoint& point) {
  btScalar impulse = 0;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& each = manifold.getContactPoint(i);
    if (each.getDistance() <= 0) impulse += each.getAppliedImpulse();
  }
  const bool swapped = b.serial < a.serial;
  Touch touch;
  touch.first = swapped ? &b : &a;
  touch.second = swapped ? &a : &b;
  touch.key = {touch.first->serial, touch.second->serial};
  touch.point = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5);
  // Bullet's normal lies on body 1 and points toward body 0.
  touch.normalOnSecond = swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
  touch.impulse = impulse;
  touch.touching = point.getDistance() <= 0;
  touches_.push_back(touch);
}

void ContactTracker::settleOverlaps() {
  const auto byKey = [](const Overlap& x, const Overlap& y) { return x.key < y.key; };
  const auto sameKey = [](const Overlap& x, const Overlap& y) { return x.key == y.key; };
  std::sort(overlaps_.begin(), overlaps_.end(), byKey);
  overlaps_.erase(std::unique(overlaps_.begin(), overlaps_.end(), sameKey), overlaps_.end());
  auto previous = previousOverlaps_.begin();
  for (Overlap& overlap : overlaps_) {
    while (previous != previousOverlaps_.end() && previous->key < overlap.key) exits_.push_back(*previous++);
    overlap.entered = previous == previousOverlaps_.end() || previous->key != overlap.key;
    if (!overlap.entered) ++previous;
  }
  exits_.insert(exits_.end(), previous, previousOverlaps_.end());
}

// The touches are put in order by key through a list of keys and places, which is sorted exactly as the touches
// themselves would be (the same comparisons in the same order) without moving whole touches about. Resting bodies
// give the same touches in the same sequence step after step, and their order is then the last step's.
void ContactTracker::putInOrder() {
  const bool sameKeys = std::equal(touches_.begin(), touches_.end(), orderedKeys_.begin(), orderedKeys_.end(),
                                   [](const Touch& touch, const Key& key) { return touch.key == key; });
  if (sameKeys) return;
  orderedKeys_.clear();
  order_.clear();
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    orderedKeys_.push_back(touches_[i].key);
    order_.push_back({touches_[i].key, i});
  }
  std::sort(order_.begin(), order_.end(), [](const Place& x, const Place& y) { return x.key < y.key; });
}

void ContactTracker::settleTouches() {
  putInOrder();
  // One report per pair of colliders; a pair met through several manifolds adds up its impulse.
  std::vector<Touch>& merged = mergedTouches_;
  merged.clear();
  for (const Place& place : order_) {
    const Touch& touch = touches_[place.index];
    if (!merged.empty() && merged.back().key == touch.key) {
      merged.back().impulse += touch.impulse;
      merged.back().touching |= touch.touching;
    } else {
      merged.push_back(touch);
    }
  }
  // Close but apart: a touch that goes on, never one that begins. Both lists are in order of key.
  auto held = heldTouches_.begin();
  std::size_t kept = 0;
  for (Touch& touch : merged) {
    while (held != heldTouches_.end() && held->key < touch.key) ++held;
    touch.began = held == heldTouches_.end() || held->key != touch.key;
    if (touch.began && !touch.touching) continue;
    merged[kept++] = touch;
  }
  merged.resize(kept);
  touches_.swap(merged);
}

void ContactTracker::endStep() {
  previousOverlaps_.clear();
  for (const Overlap& overlap : overlaps_) {
    if (!overlap.dead) previousOverlaps_.push_back(overlap);
  }
  // Both lists are sorted by key: the step's touches start afresh, the others count one more step apart.
  std::vector<HeldTouch>& held = nextHeldTouches_;
  held.clear();
  auto previous = heldTouches_.begin();
  const auto keepApart = [&](HeldTouch apart) {
    if (++apart.stepsApart <= kHoldSteps) held.push_back(apart);
  };
  for (const Touch& touch : touches_) {
    for (; previous != heldTouches_.end() && previous->key < touch.key; ++previous) keepApart(*previous);
    if (previous != heldTouches_.end() && previous->key == touch.key) ++previous;
    if (!touch.dead) held.push_back({touch.key, 0});
  }
  for (; previous != heldTouches_.end(); ++previous) keepApart(*previous);
  heldTouches_.swap(held);
}

void ContactTracker::forget(const ColliderState& collider) {
  for (Overlap& overlap : overlaps_) overlap.dead |= involves(collider, overlap.trigger, overlap.other);
  for (Overlap& overlap : exits_) overlap.dead |= involves(collider, overlap.trigger, overlap.other);
  for (Touch& touch : touches_) touch.dead |= involves(collider, touch.first, touch.second);
  std::erase_if(previousOverlaps_,
                [&](const Overlap& overlap) { return involves(collider, overlap.trigger, overlap.other); });
  for (Reading& reading : readings_) {
    if (reading.touched && involves(collider, reading.touch.first, reading.touch.second)) reading = Reading{};
  }
  const std::uint64_t serial = collider.serial;
  std::erase_if(heldTouches_,
                [&](const HeldTouch& touch) { return touch.key.first == serial || touch.key.second == serial; });
}

}  // namespace curbside
