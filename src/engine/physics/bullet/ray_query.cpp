/*
 * Finds the closest shape a ray meets by walking the broadphase's trees and, for a compound, the
 * compound's own tree. Candidate shapes are tested one after another against a single hit record,
 * whose fraction never grows and so shuts out anything farther. A batch walks the trees once for a
 * box, keeps the leaves it found and runs the same shape tests on them for each ray. What it keeps
 * holds good only until the world changes. Both routes must visit shapes in the same order,
 * because that order decides between equal hits.
 */
#include "engine/physics/bullet/ray_query.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <utility>

namespace curbside {

namespace {

// Slab test in the box's frame. `fraction` holds the best hit so far and takes the new one.
bool rayBox(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction, btVector3& normal) {
  const btVector3 delta = to - from;
  // Starting at 0 rather than at minus infinity is what makes a ray from inside the box miss: no
  // face is then entered after the start, and enterAxis stays -1.
  btScalar enter = 0;
  // Starting at the best hit so far drops a box that is entered behind it. One entered at exactly
  // the same fraction is still accepted and replaces the earlier hit.
  btScalar leave = fraction;
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them, and dividing by its delta would
    // blow up. It either runs between them, faces included, and the other axes decide, or misses
    // the box.
    if (btFabs(delta[axis]) < SIMD_EPSILON) {
      if (from[axis] < -half[axis] || from[axis] > half[axis]) return false;
      continue;
    }
    const btScalar inverse = 1 / delta[axis];
    btScalar near = (-half[axis] - from[axis]) * inverse;
    btScalar far = (half[axis] - from[axis]) * inverse;
    if (near > far) std::swap(near, far);
    // The box is entered when the last of its three slabs is. From x = -3 to x = 1 with a half
    // extent of 1, delta is 4, near is 0.5 and far is 1, so the hit is at 0.5.
    if (near > enter) {
      enter = near;
      enterAxis = axis;
    }
    if (far < leave) leave = far;
    if (enter > leave) return false;
  }
  if (enterAxis < 0) return false;
  fraction = enter;
  normal.setZero();
  // The face that was entered looks against the ray: travelling towards +x gives the normal -x.
  normal[enterAxis] = delta[enterAxis] > 0 ? -1 : 1;
  return true;
}

bool raySphere(const btVector3& from, const btVector3& to, btScalar radius, btScalar& fraction, btVector3& normal) {
  const btVector3 delta = to - from;
  const btScalar a = delta.length2();
  const btScalar b = from.dot(delta);
  const btScalar c = from.length2() - radius * radius;
  // With c at or below 0 the ray starts in or on the sphere, which counts as no hit. With a at 0
  // it has no length, and the division below would fail.
  if (c <= 0 || a <= 0) return false;
  const btScalar discriminant = b * b - a * c;
  if (discriminant < 0) return false;
  // The smaller root is where the ray enters. From (-3, 0, 0) to (1, 0, 0) with radius 1, a is 16,
  // b is -12 and c is 8, so the discriminant is 16 and t is (12 - 4) / 16 = 0.5.
  const btScalar t = (-b - btSqrt(discriminant)) / a;
  // A negative t means the sphere lies behind the start.
  if (t < 0 || t > fraction) return false;
  fraction = t;
  normal = (from + delta * t).normalized();
  return true;
}

// A ray in the frame of a bounding-volume tree, prepared as the tree walk wants it.
struct TreeRay {
  btVector3 from;
  btVector3 to;
  btVector3 inverseDirection;
  unsigned int signs[3];
  btScalar length;
};

// The two points must differ, since the direction is divided by their distance; both castRay
// functions turn away shorter rays first. The direction has unit length, so the tree tests measure
// along the ray in world units up to length, not in fractions.
TreeRay treeRay(const btVector3& from, const btVector3& to) {
  TreeRay ray{from, to, {0, 0, 0}, {0, 0, 0}, (to - from).length()};
  const btVector3 direction = (to - from) / ray.length;
  for (int axis = 0; axis < 3; ++axis) {
    // A zero component gets a huge finite inverse instead of an infinite one, which could turn
    // into NaN when multiplied by zero in the bounds test.
    ray.inverseDirection[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
    ray.signs[axis] = ray.inverseDirection[axis] < 0;
  }
  return ray;
}

// Bullet's own ray tests build a fresh node stack for every walk, which costs more than the walk itself for a
// wheel's short ray; these are kept between rays. The broadphase walk and the walk of a compound it meets run at
// the same time, so each has its own.
using NodeStack = btAlignedObjectArray<const btDbvtNode*>;
NodeStack& broadphaseStack() {
  thread_local NodeStack stack;
  return stack;
}
NodeStack& compoundStack() {
  thread_local NodeStack stack;
  return stack;
}

// The ray is taken by value because Bullet's walk wants a signs array it could write to. The zero
// vectors are the extents of a swept box, so that a bare ray is tested.
void walk(const btDbvt& tree, TreeRay ray, NodeStack& stack, btDbvt::ICollide& visitor) {
  const btVector3 pointRay(0, 0, 0);
  tree.rayTestInternal(tree.m_root, ray.from, ray.to, ray.inverseDirection, ray.signs, ray.length, pointRay, pointRay,
                       stack, visitor);
}

// Whether the ray meets a tree node's bounds, by the test the tree's own ray walk makes.
bool meets(const TreeRay& ray, const btDbvtNode& node) {
  const btVector3 bounds[2] = {node.volume.Mins(), node.volume.Maxs()};
  btScalar enter = 1;
  return btRayAabb2(ray.from, ray.inverseDirection, ray.signs, bounds, enter, 0, ray.length);
}

bool accepts(const btBroadphaseProxy& proxy, const RayQuery& query) {
  // Only the proxy's group is looked at; its own filter mask has no say in what a ray can hit.
  return proxy.m_clientObject != query.ignore && (proxy.m_collisionFilterGroup & query.groups);
}

}  // namespace

PlacedShape PlacedShape::ofObject(const btCollisionObject& object) {
  // The inverse is worked out once here, so that a batch can take many rays into the shape's frame
  // without inverting again.
  return {&object, object.getCollisionShape(), object.getWorldTransform(), object.getWorldTransform().inverse(), -1};
}

PlacedShape PlacedShape::ofChild(const btCollisionObject& object, const btCompoundShape& compound, int child) {
  const btTransform pose = object.getWorldTransform() * compound.getChildTransform(child);
  return {&object, compound.getChildShape(child), pose, pose.inverse(), child};
}

namespace {

// Tests one ray against the shapes handed to it and keeps the closest hit. It holds the query and
// the hit by reference, so both must outlive it, and the hit must be reset by the caller, because
// its fraction is the limit from the first test on.
class ClosestRay {
 public:
  ClosestRay(const RayQuery& query, RayQueryHit& hit) : query_(query), hit_(hit) {}

  void process(const btBroadphaseProxy& proxy) {
    if (!accepts(proxy, query_)) return;
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
      testCompound(*object, *static_cast<const btCompoundShape*>(shape));
    } else {
      test(PlacedShape::ofObject(*object));
    }
  }

  void testChild(const btCollisionObject& object, const btCompoundShape& compound, int child) {
    test(PlacedShape::ofChild(object, compound, child));
  }

  void test(const PlacedShape& placed) {
    btScalar fraction = hit_.fraction;
    btVector3 normal;
    // Both ends go through the same transform, so a fraction along the local ray is the same
    // fraction along the world ray, and hits on differently placed shapes can be compared
    // directly.
    const btVector3 from = placed.toLocal * query_.from;
    const btVector3 to = placed.toLocal * query_.to;
    bool found = false;
    bool normalInWorld = false;
    switch (placed.shape->getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        // btBoxShape keeps its half extents reduced by the collision margin; the margin is added
        // back to get the full box.
        found = rayBox(from, to, static_cast<const btBoxShape&>(*placed.shape).getHalfExtentsWithMargin(), fraction,
                       normal);
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        found = raySphere(from, to, static_cast<const btSphereShape&>(*placed.shape).getRadius(), fraction, normal);
        break;
      default:
        found = testWithBullet(*placed.object, *placed.shape, placed.pose, fraction, normal);
        normalInWorld = true;
        break;
    }
    if (!found) return;
    hit_.object = placed.object;
    hit_.childIndex = placed.child;
    hit_.fraction = fraction;
    // The box and sphere tests give a normal in the shape's frame, which is only turned, not
    // moved. Turning Bullet's normal as well would apply the rotation twice.
    hit_.normal = normalInWorld ? normal : placed.pose.getBasis() * normal;
  }

 private:
  // Children are found through the compound's own tree (every compound of the world has one), so a large static
  // compound costs a few node visits per ray.
  struct ChildVisitor : btDbvt::ICollide {
    ClosestRay* ray = nullptr;
    const btCollisionObject* object = nullptr;
    const btCompoundShape* compound = nullptr;
    // A compound's tree stores the child's index in each leaf in place of a pointer.
    void Process(const btDbvtNode* leaf) override { ray->testChild(*object, *compound, leaf->dataAsInt); }
  };

  void testCompound(const btCollisionObject& object, const btCompoundShape& compound) {
    const btDbvt* tree = compound.getDynamicAabbTree();
    // A compound without a tree, or with an empty one, is passed over as if it were not there.
    if (!tree || !tree->m_root) return;
    const btTransform toLocal = object.getWorldTransform().inverse();
    ChildVisitor visitor;
    visitor.ray = this;
    visitor.object = &object;
    visitor.compound = &compound;
    walk(*tree, inFrame(toLocal), compoundStack(), visitor);
  }

 public:
  TreeRay inFrame(const btTransform& toLocal) const { return treeRay(toLocal * query_.from, toLocal * query_.to); }

 private:
  bool testWithBullet(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                      btScalar& fraction, btVector3& normal) const {
    btCollisionWorld::ClosestRayResultCallback result(query_.from, query_.to);
    // Bullet starts from the best hit so far and need not report anything beyond it.
    result.m_closestHitFraction = fraction;
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btTransform from;
    btTransform to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(query_.from);
    to.setOrigin(query_.to);
    // Bullet wants the ray's ends as transforms in world coordinates and places the shape by pose
    // itself, so the untransformed query goes in here.
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object), &shape, pose, result);
    // Unlike the box and sphere tests, an equal fraction leaves the earlier hit in place, so the
    // visiting order matters for ties.
    if (!result.hasHit() || result.m_closestHitFraction >= fraction) return false;
    fraction = result.m_closestHitFraction;
    normal = result.m_hitNormalWorld.normalized();
    return true;
  }

  const RayQuery& query_;
  RayQueryHit& hit_;
};

struct ProxyVisitor : btDbvt::ICollide {
  explicit ProxyVisitor(ClosestRay& ray) : ray(&ray) {}
  void Process(const btDbvtNode* leaf) override { ray->process(*static_cast<const btBroadphaseProxy*>(leaf->data)); }
  ClosestRay* ray;
};

template <class Visit>
struct LeafVisitor : btDbvt::ICollide {
  // Only a reference to the callable is kept, which is enough because the visitor lives no longer
  // than the call to leavesIn.
  explicit LeafVisitor(const Visit& visit) : visit(visit) {}
  void Process(const btDbvtNode* leaf) override { visit(*leaf); }
  const Visit& visit;
};

// Visits the leaves of `tree` whose bounds meet `box`, in the order of a ray walk: both walks keep a stack and take
// a node's second child first.
template <class Visit>
void leavesIn(const btDbvt& tree, const btDbvtVolume& box, NodeStack& stack, const Visit& visit) {
  LeafVisitor<Visit> visitor(visit);
  tree.collideTVNoStackAlloc(tree.m_root, box, stack, visitor);
}

// Exactly the identity, as the static geometry's pose is: moving a ray into its frame changes nothing but perhaps
// the sign of a zero, which no test of a tree node sees.
bool isIdentity(const btTransform& pose) {
  // The comparison is exact on purpose: a pose that is off by a rounding error just takes the
  // general path through a transform.
  for (int row = 0; row < 3; ++row) {
    if (pose.getOrigin()[row] != 0) return false;
    for (int column = 0; column < 3; ++column) {
      if (pose.getBasis()[row][column] != (row == column ? 1 : 0)) return false;
    }
  }
  return true;
}

bool inside(const btVector3& point, const btVector3& lower, const btVector3& upper) {
  return lower.x() <= point.x() && point.x() <= upper.x() && lower.y() <= point.y() && point.y() <= upper.y() &&
         lower.z() <= point.z() && point.z() <= upper.z();
}

}  // namespace

void RayBatch::gather(btCollisionWorld& world, const btVector3& lower, const btVector3& upper, int groups,
                      const btCollisionObject* ignore) {
  lower_ = lower;
  upper_ = upper;
  groups_ = groups;
  ignore_ = ignore;
  proxies_.clear();
  children_.clear();
  RayQuery filter;
  filter.groups = groups;
  filter.ignore = ignore;
  const auto& broadphase = static_cast<const btDbvtBroadphase&>(*world.getBroadphase());
  const btDbvtVolume box = btDbvtVolume::FromMM(lower, upper);
  // The trees are taken in the same order as in the free castRay, so proxies_ ends up in the order
  // its walk would reach them.
  for (const btDbvt& tree : broadphase.m_sets) {
    leavesIn(tree, box, broadphaseStack(), [&](const btDbvtNode& leaf) {
      const auto& proxy = *static_cast<const btBroadphaseProxy*>(leaf.data);
      if (!accepts(proxy, filter)) return;
      const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
      proxies_.push_back({&leaf, PlacedShape::ofObject(object)});
      if (object.getCollisionShape()->isCompound()) {
        proxies_.back().atOrigin = isIdentity(object.getWorldTransform());
        gatherCompound(proxies_.back(), *static_cast<const btCompoundShape*>(object.getCollisionShape()));
      }
    });
  }
}

// The compound's children in the box, found through its own tree in its own frame.
void RayBatch::gatherCompound(Proxy& proxy, const btCompoundShape& compound) {
  // Children are appended as one unbroken run, remembered by index because children_ may
  // reallocate as it grows. Setting the count to 0 marks the proxy as a compound even if nothing
  // is found; left at -1, it would be tested as a plain shape.
  proxy.firstChild = static_cast<int>(children_.size());
  proxy.childCount = 0;
  const btDbvt* tree = compound.getDynamicAabbTree();
  if (!tree || !tree->m_root) return;
  btVector3 lower;
  btVector3 upper;
  const btVector3 centre = (lower_ + upper_) / 2;
  const btVector3 half = (upper_ - lower_) / 2;
  // The result is an upright box around the turned one, so it can let in extra children but loses
  // none. A box with half extents (1, 1, 1), turned 45 degrees about z, becomes one with (1.41,
  // 1.41, 1).
  btTransformAabb(half, 0, proxy.placed.toLocal * btTransform(btMatrix3x3::getIdentity(), centre), lower, upper);
  // This runs inside gather's walk, which is still using the broadphase stack, so the other stack
  // is needed.
  leavesIn(*tree, btDbvtVolume::FromMM(lower, upper), compoundStack(), [&](const btDbvtNode& leaf) {
    children_.push_back({&leaf, PlacedShape::ofChild(*proxy.placed.object, compound, leaf.dataAsInt)});
    ++proxy.childCount;
  });
}

bool RayBatch::castRay(btCollisionWorld& world, const RayQuery& query, RayQueryHit& hit) const {
  // A box is convex, so a ray with both ends inside stays inside, and whatever it can meet has
  // already been gathered. Otherwise the collected leaves may be incomplete or wrongly filtered.
  if (query.groups != groups_ || query.ignore != ignore_ || !inside(query.from, lower_, upper_) ||
      !inside(query.to, lower_, upper_)) {
    // The qualifier is needed: inside the class the plain name finds the member function.
    return curbside::castRay(world, query, hit);
  }
  hit = RayQueryHit{};
  if ((query.to - query.from).length2() <= SIMD_EPSILON) return false;
  ClosestRay ray(query, hit);
  const TreeRay inWorld = treeRay(query.from, query.to);
  for (const Proxy& proxy : proxies_) {
    // The gathered leaves cover the whole box, so each ray first drops those whose bounds it
    // misses, as its own tree walk would.
    if (!meets(inWorld, *proxy.leaf)) continue;
    if (proxy.childCount < 0) {
      ray.test(proxy.placed);
      continue;
    }
    // For a compound at the identity the world ray serves as it is, which saves a transform and a
    // division for each ray.
    const TreeRay inCompound = proxy.atOrigin ? inWorld : ray.inFrame(proxy.placed.toLocal);
    for (int i = proxy.firstChild; i < proxy.firstChild + proxy.childCount; ++i) {
      const Child& child = children_[static_cast<std::size_t>(i)];
      if (meets(inCompound, *child.leaf)) ray.test(child.placed);
    }
  }
  return hit.object != nullptr;
}

// The physics world's broadphase is a btDbvtBroadphase: its two trees (moving and resting proxies) are walked here.
bool castRay(btCollisionWorld& world, const RayQuery& query, RayQueryHit& hit) {
  hit = RayQueryHit{};
  // This compares a squared length: in single precision, rays shorter than about 0.00035 hit
  // nothing.
  if ((query.to - query.from).length2() <= SIMD_EPSILON) return false;
  ClosestRay ray(query, hit);
  ProxyVisitor visitor(ray);
  const auto& broadphase = static_cast<const btDbvtBroadphase&>(*world.getBroadphase());
  const TreeRay inWorld = treeRay(query.from, query.to);
  // Both trees are walked along the full ray, since a hit does not shorten inWorld; a nearer hit
  // only cuts off the shape tests that follow.
  for (const btDbvt& tree : broadphase.m_sets) walk(tree, inWorld, broadphaseStack(), visitor);
  return hit.object != nullptr;
}

}  // namespace curbside
