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
  btScalar enter = 0;
  btScalar leave = fraction;
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    if (btFabs(delta[axis]) < SIMD_EPSILON) {
      if (from[axis] < -half[axis] || from[axis] > half[axis]) return false;
      continue;
    }
    const btScalar inverse = 1 / delta[axis];
    btScalar near = (-half[axis] - from[axis]) * inverse;
    btScalar far = (half[axis] - from[axis]) * inverse;
    if (near > far) std::swap(near, far);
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
  normal[enterAxis] = delta[enterAxis] > 0 ? -1 : 1;
  return true;
}

bool raySphere(const btVector3& from, const btVector3& to, btScalar radius, btScalar& fraction, btVector3& normal) {
  const btVector3 delta = to - from;
  const btScalar a = delta.length2();
  const btScalar b = from.dot(delta);
  const btScalar c = from.length2() - radius * radius;
  if (c <= 0 || a <= 0) return false;
  const btScalar discriminant = b * b - a * c;
  if (discriminant < 0) return false;
  const btScalar t = (-b - btSqrt(discriminant)) / a;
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

TreeRay treeRay(const btVector3& from, const btVector3& to) {
  TreeRay ray{from, to, {0, 0, 0}, {0, 0, 0}, (to - from).length()};
  const btVector3 direction = (to - from) / ray.length;
  for (int axis = 0; axis < 3; ++axis) {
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

void walk(const btDbvt& tree, TreeRay ray, NodeStack& stack, btDbvt::ICollide& visitor) {
  const btVector3 pointRay(0, 0, 0);
  tree.rayTestInternal(tree.m_root, ray.from, ray.to, ray.inverseDirection, ray.signs, ray.length, pointRay, pointRay,
                       stack, visitor);
}

class ClosestRay {
 public:
  ClosestRay(const RayQuery& query, RayQueryHit& hit) : query_(query), hit_(hit) {}

  void process(const btBroadphaseProxy& proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (object == query_.ignore || !(proxy.m_collisionFilterGroup & query_.groups)) return;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
      testCompound(*object, *static_cast<const btCompoundShape*>(shape));
    } else {
      testShape(*object, *shape, object->getWorldTransform(), -1);
    }
  }

  void testChild(const btCollisionObject& object, const btCompoundShape& compound, int child) {
    testShape(object, *compound.getChildShape(child), object.getWorldTransform() * compound.getChildTransform(child),
              child);
  }

 private:
  // Children are found through the compound's own tree (every compound of the world has one), so a large static
  // compound costs a few node visits per ray.
  struct ChildVisitor : btDbvt::ICollide {
    ClosestRay* ray = nullptr;
    const btCollisionObject* object = nullptr;
    const btCompoundShape* compound = nullptr;
    void Process(const btDbvtNode* leaf) override { ray->testChild(*object, *compound, leaf->dataAsInt); }
  };

  void testCompound(const btCollisionObject& object, const btCompoundShape& compound) {
    const btDbvt* tree = compound.getDynamicAabbTree();
    if (!tree || !tree->m_root) return;
    const btTransform toLocal = object.getWorldTransform().inverse();
    ChildVisitor visitor;
    visitor.ray = this;
    visitor.object = &object;
    visitor.compound = &compound;
    walk(*tree, treeRay(toLocal * query_.from, toLocal * query_.to), compoundStack(), visitor);
  }

  void testShape(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, int child) {
    btScalar fraction = hit_.fraction;
    btVector3 normal;
    const btTransform toLocal = pose.inverse();
    const btVector3 from = toLocal * query_.from;
    const btVector3 to = toLocal * query_.to;
    bool found = false;
    bool normalInWorld = false;
    switch (shape.getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        found = rayBox(from, to, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), fraction, normal);
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        found = raySphere(from, to, static_cast<const btSphereShape&>(shape).getRadius(), fraction, normal);
        break;
      default:
        found = testWithBullet(object, shape, pose, fraction, normal);
        normalInWorld = true;
        break;
    }
    if (!found) return;
    hit_.object = &object;
    hit_.childIndex = child;
    hit_.fraction = fraction;
    hit_.normal = normalInWorld ? normal : pose.getBasis() * normal;
  }

  bool testWithBullet(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                      btScalar& fraction, btVector3& normal) const {
    btCollisionWorld::ClosestRayResultCallback result(query_.from, query_.to);
    result.m_closestHitFraction = fraction;
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btTransform from;
    btTransform to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(query_.from);
    to.setOrigin(query_.to);
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object), &shape, pose, result);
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

}  // namespace

// The physics world's broadphase is a btDbvtBroadphase: its two trees (moving and resting proxies) are walked here.
bool castRay(btCollisionWorld& world, const RayQuery& query, RayQueryHit& hit) {
  hit = RayQueryHit{};
  if ((query.to - query.from).length2() <= SIMD_EPSILON) return false;
  ClosestRay ray(query, hit);
  ProxyVisitor visitor(ray);
  const auto& broadphase = static_cast<const btDbvtBroadphase&>(*world.getBroadphase());
  const TreeRay inWorld = treeRay(query.from, query.to);
  for (const btDbvt& tree : broadphase.m_sets) walk(tree, inWorld, broadphaseStack(), visitor);
  return hit.object != nullptr;
}

}  // namespace curbside
