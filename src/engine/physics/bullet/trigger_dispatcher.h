#pragma once

#include <btBulletCollisionCommon.h>

namespace curbside {

class ContactTracker;

// The world's collision dispatcher. Pairs with a trigger in them skip Bullet's contact generation, which builds a
// full manifold for every pair and costs most of a step while a vehicle crosses a zone; an exact overlap test of
// the trigger with each collider of the other object goes to the tracker instead. Every other pair is dispatched
// as usual.
class TriggerDispatcher : public btCollisionDispatcher {
 public:
  TriggerDispatcher(btCollisionConfiguration& configuration, ContactTracker& tracker);

 private:
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  void testTriggerPair(const btCollisionObject& trigger, const btCollisionObject& other);

  ContactTracker* tracker_;
};

}  // namespace curbside
