#include "engine/physics/bullet/static_pair_filter.h"

namespace curbside {

namespace {

// Added to the body's bounds before they are compared with the children's: the body's broadphase bounds already hold
// its shape with Bullet's contact margin, this keeps rounding out of the question.
constexpr btScalar kSlack = 0.01f;  // m
// How far around a body its surroundings are gathered: a vehicle at top speed crosses it in a few steps.
constexpr btScalar kReach = 2.f;  // m

struct Gatherer : btDbvt::ICollide {
  explicit Gatherer(std::vector<btDbvtVolume>& near) : near(&near) {}
  void Process(const btDbvtNode* leaf) override { near->push_back(leaf->volume); }
  std::vector<btDbvtVolume>* near;
};

}  // namespace

void StaticPairFilter::watch(const btCollisionObject* statics) {
  statics_ = statics && statics->getCollisionShape()->isCompound() ? statics : nullptr;
  ++generation_;
}

bool StaticPairFilter::leavesOut(const btBroadphasePair& pair, btDispatcher& dispatcher) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!statics_ || (a != statics_ && b != statics_)) return false;
  // Bullet processes no pair of two resting objects; the filter then has nothing to decide.
  if (!dispatcher.needsCollision(a, b)) return false;
  const btCollisionObject& body = a == statics_ ? *b : *a;
  Surroundings& around = bodies_[&body];
  // A pair without its algorithm has never run: it holds nothing.
  if (!pair.m_algorithm) around.pairMayHoldChildren = false;
  const bool near = anythingNear(around, *body.getBroadphaseHandle());
  const bool leaveOut = !near && !around.pairMayHoldChildren;
  around.pairMayHoldChildren = near;
  return leaveOut;
}

// The broadphase refreshed the body's bounds at the start of this collision pass, from the pose the pair is
// processed at.
bool StaticPairFilter::anythingNear(Surroundings& around, const btBroadphaseProxy& body) {
  const btVector3 slack(kSlack, kSlack, kSlack);
  const btDbvtVolume bounds = btDbvtVolume::FromMM(body.m_aabbMin - slack, body.m_aabbMax + slack);
  if (around.generation != generation_ || !around.reach.Contain(bounds)) gather(around, bounds);
  for (const btDbvtVolume& child : around.near) {
    if (Intersect(child, bounds)) return true;
  }
  return false;
}

// The compound's tree holds each child's bounds in the compound's frame, which is the world's.
void StaticPairFilter::gather(Surroundings& around, const btDbvtVolume& bounds) {
  around.generation = generation_;
  around.reach = bounds;
  around.reach.Expand(btVector3(kReach, kReach, kReach));
  around.near.clear();
  const auto& compound = static_cast<const btCompoundShape&>(*statics_->getCollisionShape());
  const btDbvt* tree = compound.getDynamicAabbTree();
  if (!tree) {
    around.near.push_back(around.reach);  // no tree to ask: everything counts as near
    return;
  }
  if (!tree->m_root) return;
  Gatherer gatherer(around.near);
  tree->collideTVNoStackAlloc(tree->m_root, around.reach, stack_, gatherer);
}

}  // namespace curbside
