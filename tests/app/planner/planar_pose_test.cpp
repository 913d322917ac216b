/*
 * Holds the strict shorterThan and the inclusive notLongerThan to their contract. A sweep compares
 * both with std::hypot, then fixed cases cover equality, limits of zero and below, and offsets
 * that are not finite. The cases share no state.
 */
#include "app/planner/planar_pose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace curbside::app {
namespace {

// The squares stand in for std::hypot where a distance is only compared: they must give its answer every time,
// also right at the limit and a few roundings either side of it, in every direction and at every size of limit.
TEST(PlanarDistanceTest, ComparesAsHypotDoesAtAndAroundTheLimit) {
  int compared = 0;
  for (const double limit : {2.5, 0.3, 1e-3, 1234.5}) {
    for (int degrees = 0; degrees < 360; degrees += 7) {
      const double angle = degrees * M_PI / 180.0;
      for (const double share : {1.0 - 1e-6, 1.0 - 1e-12, 1.0 - 4e-16, 1.0, 1.0 + 4e-16, 1.0 + 1e-12, 1.0 + 1e-6}) {
        double radius = limit * share;
        // Each step moves up to the next representable double. From 2.5 * (1 - 4e-16), two or
        // three doubles below 2.5, eight steps cross the limit.
        for (int step = 0; step < 8; ++step, radius = std::nextafter(radius, 2.0 * limit)) {
          const double dx = radius * std::sin(angle);
          const double dz = radius * std::cos(angle);
          const double exact = std::hypot(dx, dz);
          ASSERT_EQ(shorterThan(dx, dz, limit), exact < limit) << dx << ", " << dz << " against " << limit;
          ASSERT_EQ(notLongerThan(dx, dz, limit), exact <= limit) << dx << ", " << dz << " against " << limit;
          ++compared;
        }
      }
    }
  }
  // 52 angles: 0 to 357 degrees in sevens.
  EXPECT_EQ(compared, 4 * 52 * 7 * 8);
}

TEST(PlanarDistanceTest, ADistanceOfExactlyTheLimitIsNotShorterButNotLongerEither) {
  // 2.25 + 4 = 6.25 is exact in binary, so no rounding blurs the equality.
  EXPECT_FALSE(shorterThan(1.5, -2.0, 2.5));
  EXPECT_TRUE(notLongerThan(1.5, -2.0, 2.5));
  EXPECT_TRUE(shorterThan(1.5, -1.99, 2.5));
  EXPECT_FALSE(notLongerThan(1.5, -2.01, 2.5));
}

TEST(PlanarDistanceTest, NothingIsWithinALimitBelowZeroAndOnlyNoDistanceWithinZero) {
  for (const double limit : {-1.0, 0.0}) {
    // Squares alone would get the limit -1 wrong: 0.25 + 0.25 = 0.5 is less than (-1) * (-1) = 1,
    // so the limit's sign must count.
    EXPECT_FALSE(shorterThan(0.5, 0.5, limit)) << limit;
    EXPECT_FALSE(notLongerThan(0.5, 0.5, limit)) << limit;
    EXPECT_FALSE(shorterThan(0.0, 0.0, limit)) << limit;
  }
  EXPECT_TRUE(notLongerThan(0.0, 0.0, 0.0));
  EXPECT_FALSE(notLongerThan(0.0, 0.0, -1.0));
}

TEST(PlanarDistanceTest, NumbersThatAreNotFiniteAreNeverWithinTheLimit) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [dx, dz] : {std::pair{nan, 0.0}, std::pair{0.0, nan}, std::pair{inf, 0.0}, std::pair{-inf, nan}}) {
    EXPECT_FALSE(shorterThan(dx, dz, 2.5)) << dx << ", " << dz;
    EXPECT_FALSE(notLongerThan(dx, dz, 2.5)) << dx << ", " << dz;
  }
}

}  // namespace
}  // namespace curbside::app
