#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

namespace curbside {

struct RayQuery {
  btVector3 from{0, 0, 0};
  btVector3 to{0, 0, 0};
  int groups = 0;                             // broadphase groups that can be hit
  const btCollisionObject* ignore = nullptr;  // e.g. the vehicle casting its wheel rays
};

struct RayQueryHit {
  const btCollisionObject* object = nullptr;
  int childIndex = -1;        // compound child hit, -1 for a plain shape
  btScalar fraction = 1;      // of the way from `from` to `to`
  btVector3 normal{0, 0, 0};  // unit, world
};

// The closest hit along the ray. Boxes and spheres, the shapes almost every ray meets, are tested exactly in closed
// form, which is several times cheaper than Bullet's general convex cast; other shapes go through Bullet. A ray that
// starts inside a volume does not hit it.
bool castRay(btCollisionWorld& world, const RayQuery& query, RayQueryHit& hit);

// A shape where the world holds it, with the way into its own frame.
struct PlacedShape {
  const btCollisionObject* object;
  const btCollisionShape* shape;
  btTransform pose;
  btTransform toLocal;
  int child;  // in the object's compound, -1 for the object's own shape

  static PlacedShape ofObject(const btCollisionObject& object);
  static PlacedShape ofChild(const btCollisionObject& object, const btCompoundShape& compound, int child);
};

// Rays cast one after another into a world that does not change meanwhile, all inside one box (a vehicle's wheel rays
// in one step). The broadphase and the compounds in the box are walked once for the box; each ray then tests only
// what the box holds, in the order a walk of its own meets it, so that it finds exactly what castRay finds.
class RayBatch {
 public:
  // What the world holds in the box between `lower` and `upper` of the groups `groups`, `ignore` left out.
  void gather(btCollisionWorld& world, const btVector3& lower, const btVector3& upper, int groups,
              const btCollisionObject* ignore);
  // castRay; a ray that leaves the box, or asks for other groups or another object to ignore, is cast on its own.
  bool castRay(btCollisionWorld& world, const RayQuery& query, RayQueryHit& hit) const;

 private:
  struct Proxy {
    const btDbvtNode* leaf;  // the broadphase's bounds of the object
    PlacedShape placed;
    int firstChild = 0;     // a compound's children in the box, in children_
    int childCount = -1;    // -1 for an object that is not a compound
    bool atOrigin = false;  // a compound whose pose is the identity: its frame is the world's
  };
  struct Child {
    const btDbvtNode* leaf;  // the compound tree's bounds of the child
    PlacedShape placed;
  };
  void gatherCompound(Proxy& proxy, const btCompoundShape& compound);

  btVector3 lower_{0, 0, 0};
  btVector3 upper_{0, 0, 0};
  int groups_ = 0;
  const btCollisionObject* ignore_ = nullptr;
  std::vector<Proxy> proxies_;
  std::vector<Child> children_;
};

}  // namespace curbside
