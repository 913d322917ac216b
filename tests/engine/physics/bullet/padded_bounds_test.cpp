#include "engine/physics/bullet/padded_bounds.h"

#include <gtest/gtest.h>

namespace curbside::test {
namespace {

Bounds boxAt(btScalar z) { return {btVector3(-1, 0, z - 2), btVector3(1, 2, z + 2)}; }

bool inside(const Bounds& inner, const Bounds& outer) {
  return inner.min.x() >= outer.min.x() && inner.min.y() >= outer.min.y() && inner.min.z() >= outer.min.z() &&
         inner.max.x() <= outer.max.x() && inner.max.y() <= outer.max.y() && inner.max.z() <= outer.max.z();
}

// A car at 6 m/s moves 12 cm a step: its padded bounds always hold it, reach 4 m ahead, and so need the broadphase
// once in about thirty steps instead of every step.
TEST(PaddedBounds, HoldTheMovingObjectAndReachAheadOfIt) {
  PaddedBounds bounds;
  int told = 0;
  for (int step = 0; step < 100; ++step) {
    const Bounds now = boxAt(0.12f * static_cast<btScalar>(step));
    told += bounds.follow(now) ? 1 : 0;
    ASSERT_TRUE(inside(now, bounds.padded())) << step;
    ASSERT_LE(bounds.padded().min.z(), now.min.z() - PaddedBounds::kSlack + 1e-5f) << step;
  }
  EXPECT_LE(told, 5);
  EXPECT_GE(told, 3);
}

// A jump reaches at most 4 m ahead; an object that stands still is told once; a fresh proxy is told again.
TEST(PaddedBounds, ReachNoMoreThanFourMetresAheadAndStartAgainAfterAReset) {
  PaddedBounds bounds;
  EXPECT_TRUE(bounds.follow(boxAt(0)));
  EXPECT_FALSE(bounds.follow(boxAt(0)));
  EXPECT_TRUE(bounds.follow(boxAt(100)));
  EXPECT_FLOAT_EQ(bounds.padded().max.z(), 102.f + 0.1f + 4.f);
  EXPECT_FLOAT_EQ(bounds.padded().min.z(), 98.f - 0.1f);
  bounds.reset();
  EXPECT_TRUE(bounds.follow(boxAt(100)));
}

}  // namespace
}  // namespace curbside::test
