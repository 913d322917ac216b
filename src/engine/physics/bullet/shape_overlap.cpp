#include "engine/physics/bullet/shape_overlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace curbside {

namespace {

// Keeps nearly parallel edges from producing a false separating axis out of rounding.
constexpr btScalar kParallelSlack = 1e-6f;

// The separating-axis test of two oriented boxes (half extents `ea`, `eb`): 15 axes, the faces of each box and
// the cross products of their edges. Box B is expressed in A's frame: rotation r, offset t.
bool boxesOverlap(const btVector3& ea, const btTransform& poseA, const btVector3& eb, const btTransform& poseB) {
  const btMatrix3x3& a = poseA.getBasis();
  const btMatrix3x3& b = poseB.getBasis();
  btScalar r[3][3];
  btScalar abs[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = a.getColumn(i).dot(b.getColumn(j));
      abs[i][j] = btFabs(r[i][j]) + kParallelSlack;
    }
  }
  const btVector3 offset = poseB.getOrigin() - poseA.getOrigin();
  const btScalar t[3] = {offset.dot(a.getColumn(0)), offset.dot(a.getColumn(1)), offset.dot(a.getColumn(2))};
  for (int i = 0; i < 3; ++i) {
    const btScalar rb = eb[0] * abs[i][0] + eb[1] * abs[i][1] + eb[2] * abs[i][2];
    if (btFabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar ra = ea[0] * abs[0][j] + ea[1] * abs[1][j] + ea[2] * abs[2][j];
    if (btFabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const btScalar ra = ea[i1] * abs[i2][j] + ea[i2] * abs[i1][j];
      const btScalar rb = eb[j1] * abs[i][j2] + eb[j2] * abs[i][j1];
      if (btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool convexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
  // Without margins GJK measures the shapes' cores; a sphere's core is its centre.
  if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) {
    return result.distance <= a.getMargin() + b.getMargin();
  }
  return true;  // inside, or too close to tell apart
}

}  // namespace

bool shapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
  if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return boxesOverlap(static_cast<const btBoxShape&>(a).getHalfExtentsWithMargin(), poseA,
                        static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin(), poseB);
  }
  if (!a.isConvex() || !b.isConvex()) return false;
  return convexOverlap(static_cast<const btConvexShape&>(a), poseA, static_cast<const btConvexShape&>(b), poseB);
}

}  // namespace curbside
