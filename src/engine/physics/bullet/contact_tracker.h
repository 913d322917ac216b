#pragma once

#include <btBulletCollisionCommon.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace curbside {

class ColliderState;

// The step's overlapping and touching collider pairs, de-duplicated and compared with the previous step's pairs.
// Overlaps of triggers are noted during the step's collision pass (PairDispatcher); touches of solid colliders
// are read from the dispatcher's contact manifolds after the step. A touch begins at a point at distance <= 0 and
// holds while the two stay within kHoldDistance, and through up to kHoldSteps steps without such a point: a body
// pressed against another settles onto its surface, where the solver leaves it a hair above as often as a hair
// inside and the narrow phase now and then finds no point at all for a step. That is one touch, not a new one each
// time. Pairs are ordered by the colliders' registration order, so reports come in the same order on every run. A
// pair is marked dead when one of its colliders leaves the world, even while it is being reported.
class ContactTracker {
 public:
  static constexpr btScalar kHoldDistance = 0.01;  // m between two colliders that still touch once they have met
  static constexpr int kHoldSteps = 5;             // steps apart after which a touch has ended
  struct Key {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    auto operator<=>(const Key&) const = default;
  };
  // A trigger and another collider in it.
  struct Overlap {
    Key key;
    ColliderState* trigger = nullptr;
    ColliderState* other = nullptr;
    bool entered = false;  // not overlapping in the previous step
    bool dead = false;
  };
  // Two solid colliders touching; `first` has the lower registration number.
  struct Touch {
    Key key;
    ColliderState* first = nullptr;
    ColliderState* second = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normalOnSecond{0, 0, 0};  // points from the second collider toward the first
    btScalar impulse = 0;
    bool touching = false;  // a point at distance <= 0 in this step; otherwise only close enough to hold
    bool began = false;
    bool dead = false;
  };

  // Before a step: the previous step's reports are done with.
  void beginStep();
  // During a step: a trigger and another collider overlap.
  void noteOverlap(ColliderState& trigger, ColliderState& other);
  // After a step: reads the touches and settles both kinds of pairs against the previous step.
  void collect(btDispatcher& dispatcher);
  // The reported pairs become the previous step's pairs.
  void endStep();
  // A collider leaves the world: its pairs end without an exit report.
  void forget(const ColliderState& collider);

  std::vector<Overlap>& overlaps() { return overlaps_; }
  std::vector<Overlap>& exits() { return exits_; }
  std::vector<Touch>& touches() { return touches_; }

 private:
  // What a manifold gave when it was last read, kept for a manifold whose two objects were asleep then: Bullet changes
  // nothing of a manifold while both its objects sleep (neither the collision pass nor the solver touches it), and
  // objects asleep at two readings slept between them (Bullet puts bodies to sleep while building islands, never in
  // the step code woke them, and the world's early sleep takes only bodies that were awake at the last reading).
  struct Reading {
    const btPersistentManifold* manifold = nullptr;
    const btCollisionObject* body0 = nullptr;
    const btCollisionObject* body1 = nullptr;
    bool asleep = false;  // both objects asleep when it was read
    bool touched = false;
    Touch touch;
  };
  void read(const btPersistentManifold& manifold, Reading& reading);
  // Whether the manifold gives a touch, which is then added.
  bool readAfresh(const btPersistentManifold& manifold);
  void addTouch(ColliderState& a, ColliderState& b, const btPersistentManifold& manifold, const btManifoldPoint& point);
  void putInOrder();
  void settleOverlaps();
  void settleTouches();

  std::vector<Overlap> overlaps_;
  std::vector<Overlap> exits_;
  std::vector<Touch> touches_;
  std::vector<Overlap> previousOverlaps_;
  // The touches of the last steps, by key: steps since the pair last touched or held.
  struct HeldTouch {
    Key key;
    int stepsApart = 0;
  };
  std::vector<HeldTouch> heldTouches_;
  // The step's touches by key, for putting them in order.
  struct Place {
    Key key;
    std::size_t index = 0;
  };
  std::vector<Place> order_;
  // The keys of the step whose touches order_ last put in order: std::sort compares keys alone, so the same sequence
  // of keys always comes out in the same order.
  std::vector<Key> orderedKeys_;
  std::vector<Reading> readings_;  // readings_[i] of the dispatcher's manifold i
  // Where each step builds its merged touches and next held touches before swapping them in; kept so that a step
  // allocates nothing once the lists have grown.
  std::vector<Touch> mergedTouches_;
  std::vector<HeldTouch> nextHeldTouches_;
};

}  // namespace curbside
