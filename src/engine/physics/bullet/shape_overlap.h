#pragma once

#include <btBulletCollisionCommon.h>

namespace curbside {

// Whether two convex shapes at these poses overlap or touch. Boxes against boxes, what nearly every trigger test
// is, use the separating-axis test; other pairs use Bullet's GJK distance with the shapes' margins added back.
bool shapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB);

}  // namespace curbside
