#pragma once

#include <btBulletCollisionCommon.h>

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

}  // namespace curbside
