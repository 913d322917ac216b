/*
 * Checks shapesOverlap against pairs of shapes whose answer follows from plain geometry. A table
 * row gives two collider shapes, the pose of the second and the expected answer; the test builds
 * both shapes with makeShape at unit scale, leaves the first at the origin and asks in both
 * argument orders. Many offsets lie within a tenth of the distance at which contact begins, so a
 * small error in a size or a rotation flips an answer.
 */
#include "engine/physics/bullet/shape_overlap.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/shape_factory.h"

namespace curbside::test {
namespace {

struct OverlapCase {
  const char* name;
  ColliderShape first;
  ColliderShape second;
  glm::vec3 offset;       // of the second shape's centre
  glm::vec3 secondEuler;  // its rotation, degrees
  bool overlap;
};

// The size is the full edge length, not Bullet's half extent: two boxes of size 2 touch when their
// centres are 2 apart.
ColliderShape box(glm::vec3 size) { return {ColliderShape::Kind::Box, size}; }
ColliderShape round(ColliderShape::Kind kind, float radius, float height = 0.f) {
  ColliderShape shape{kind};
  shape.radius = radius;
  shape.height = height;
  return shape;
}

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, AgreesWithTheGeometryBothWays) {
  const OverlapCase& c = GetParam();
  const auto first = makeShape(c.first, glm::vec3(1.f));
  const auto second = makeShape(c.second, glm::vec3(1.f));
  const btTransform origin = btTransform::getIdentity();
  const btTransform placed = toBullet(c.offset, fromEuler(c.secondEuler));
  EXPECT_EQ(shapesOverlap(*first, origin, *second, placed), c.overlap);
  // Each shape keeps its own pose when the arguments are swapped, so the arrangement is the same
  // and only the argument order can change the answer.
  EXPECT_EQ(shapesOverlap(*second, placed, *first, origin), c.overlap);
}

using Kind = ColliderShape::Kind;

// The sphere off the corner is 0.4 past it on each axis, 0.69 away and so beyond its radius of
// 0.5, though 1.4 is within the 1.5 at which the bounds part: a bounds test alone would wrongly
// report an overlap.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ShapeOverlap,
    ::testing::Values(
        OverlapCase{"BoxesApart", box({2, 2, 2}), box({2, 2, 2}), {2.05f, 0, 0}, {}, false},
        OverlapCase{"BoxesTouching", box({2, 2, 2}), box({2, 2, 2}), {2.f, 0, 0}, {}, true},
        OverlapCase{"BoxInsideBox", box({10, 10, 10}), box({1, 1, 1}), {1, 2, 3}, {10, 20, 30}, true},
        // Turned 45 degrees about y, the second box reaches sqrt(2) along x: only an edge axis tells.
        OverlapCase{"TurnedBoxCornerIn", box({2, 2, 2}), box({2, 2, 2}), {2.35f, 0, 0}, {0, 45, 0}, true},
        OverlapCase{"TurnedBoxCornerOut", box({2, 2, 2}), box({2, 2, 2}), {2.45f, 0, 0}, {0, 45, 0}, false},
        // Two boxes turned about different axes: their face axes overlap, an edge-edge axis separates them.
        OverlapCase{"EdgesCrossedApart", box({2, 2, 2}), box({2, 2, 2}), {2.1f, 2.1f, 0}, {45, 0, 45}, false},
        OverlapCase{"SphereNearBoxFace", box({2, 2, 2}), round(Kind::Sphere, 0.5f), {1.45f, 0, 0}, {}, true},
        OverlapCase{"SphereOffBoxCorner", box({2, 2, 2}), round(Kind::Sphere, 0.5f), {1.4f, 1.4f, 1.4f}, {}, false},
        OverlapCase{"SpheresApart", round(Kind::Sphere, 1.f), round(Kind::Sphere, 1.f), {2.05f, 0, 0}, {}, false},
        OverlapCase{"SpheresOverlapping", round(Kind::Sphere, 1.f), round(Kind::Sphere, 1.f), {1.9f, 0, 0}, {}, true},
        OverlapCase{"CapsuleEndAboveBox", box({2, 2, 2}), round(Kind::Capsule, 0.5f, 3.f), {0, 2.45f, 0}, {}, true},
        OverlapCase{"CapsuleBesideBox", box({2, 2, 2}), round(Kind::Capsule, 0.5f, 3.f), {1.55f, 0, 0}, {}, false},
        OverlapCase{"CylinderOnBox", box({2, 2, 2}), round(Kind::Cylinder, 0.5f, 1.f), {0, 1.4f, 0}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::test
