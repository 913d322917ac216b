#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/static_pair_filter.h"

namespace curbside {

class ContactTracker;

// The world's collision dispatcher. Pairs with a trigger in them skip Bullet's contact generation, which builds a
// full manifold for every pair and costs most of a step while a vehicle crosses a zone; an exact overlap test of
// the trigger with each collider of the other object goes to the tracker instead. A body's pair with the static
// compound is left out while nothing static is near the body (StaticPairFilter). Every other pair is dispatched as
// usual.
class PairDispatcher : public btCollisionDispatcher {
 public:
  PairDispatcher(btCollisionConfiguration& configuration, ContactTracker& tracker);

  StaticPairFilter& staticPairs() { return staticPairs_; }

 private:
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  void testTriggerPair(const btCollisionObject& trigger, const btCollisionObject& other);

  ContactTracker* tracker_;
  StaticPairFilter staticPairs_;
};

}  // namespace curbside
