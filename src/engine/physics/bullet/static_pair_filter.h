#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace curbside {

// Leaves a body's pair with the static compound out of a step while nothing static is near the body. The compound's
// bounds span the whole level, so every moving body is paired with it, and Bullet's compound algorithms walk the
// compound's children and their own cache of child pairs every step although a body high above the ground or far
// from the boxes touches none. The pair is left out only when Bullet's run of it would change nothing:
// - no child's bounds meet the body's broadphase bounds (which hold the body's shape, and a margin), so the run
//   would add no child pair, and
// - the pair's last run was under the same condition, so its cache is empty: Bullet drops the child pairs whose
//   bounds have parted at the end of every run, and adds none but those whose bounds meet.
// A pair that runs goes exactly as it would have without the filter.
class StaticPairFilter {
 public:
  // The static compound's object (world pose the identity), or nullptr while none is in the world. Called again
  // whenever its children join, leave or move.
  void watch(const btCollisionObject* statics);
  // For a broadphase pair in the step's collision pass: whether Bullet's processing of it can be left out.
  bool leavesOut(const btBroadphasePair& pair, btDispatcher& dispatcher);
  // The body leaves the world.
  void forget(const btCollisionObject& body) { bodies_.erase(&body); }

 private:
  // What of the static compound lies around one body: the bounds of its children inside `reach`, a box around the
  // body, as they were when gathered. Regathered when the body leaves the box or the compound changes.
  struct Surroundings {
    std::uint64_t generation = 0;
    btDbvtVolume reach;
    std::vector<btDbvtVolume> near;
    bool pairMayHoldChildren = true;  // unknown until the pair has run once or is seen without an algorithm
  };
  bool anythingNear(Surroundings& around, const btBroadphaseProxy& body);
  void gather(Surroundings& around, const btDbvtVolume& bounds);

  const btCollisionObject* statics_ = nullptr;
  std::uint64_t generation_ = 0;
  std::unordered_map<const btCollisionObject*, Surroundings> bodies_;
  btAlignedObjectArray<const btDbvtNode*> stack_;
};

}  // namespace curbside
