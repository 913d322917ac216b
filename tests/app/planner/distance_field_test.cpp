#include "app/planner/distance_field.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/small_saloon.h"

namespace curbside::app {
namespace {

using test::smallSaloon;

constexpr double kClearance = 0.5;

GroundBox box(double x, double z, double halfX, double halfZ) { return {{x, z, 0.0}, halfX, halfZ}; }

// 40 m square ground about the origin: a wall across z = 5 from x = -20 to x = 6, and a walled pocket round
// (10, -10) with no way in.
ObstacleMap yard() {
  return ObstacleMap(
      {box(-7, 5, 13, 0.1), box(10, -7, 3, 0.1), box(10, -13, 3, 0.1), box(7, -10, 0.1, 3), box(13, -10, 0.1, 3)},
      box(0, 0, 20, 20), smallSaloon(), 0.3);
}

TEST(DistanceFieldTest, MeasuresTheWayRoundOnTheGridAndNoWayIntoAClosedPocket) {
  const ObstacleMap map = yard();
  const DistanceField field(map, 0.1, 0.1, kClearance);
  EXPECT_EQ(field.at(0.1, 0.1), 0.0);
  // Cells of 0.5 m: six diagonal steps and two straight ones from the goal's cell.
  EXPECT_NEAR(field.at(3.1, -3.9), 6 * 0.5 * std::sqrt(2.0) + 2 * 0.5, 1e-9);
  // Round the end of the wall at x = 6 and back: longer than straight through it.
  const double behindTheWall = field.at(0.1, 10.1);
  EXPECT_GT(behindTheWall, 15.0);
  EXPECT_LT(behindTheWall, 18.0);
  EXPECT_LT(field.at(10.1, -10.1), 0.0) << "inside the closed pocket";
  EXPECT_LT(field.at(-1.0, 5.0), 0.0) << "on the wall";
  EXPECT_LT(field.at(30.0, 0.0), 0.0) << "off the ground";
}

// The whole grid of the yard, each cell its way's length: relaxed over and over until nothing shortens.
std::vector<double> relaxedGrid(const ObstacleMap& map, int goalColumn, int goalRow) {
  constexpr int kSide = 80;  // 40 m in cells of 0.5 m
  constexpr double kFar = 1e9;
  std::vector<bool> open(kSide * kSide);
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c)
      open[r * kSide + c] = !map.near(-20.0 + (c + 0.5) * 0.5, -20.0 + (r + 0.5) * 0.5, kClearance);
  }
  std::vector<double> grid(kSide * kSide, kFar);
  grid[goalRow * kSide + goalColumn] = 0.0;
  for (bool shortened = true; shortened;) {
    shortened = false;
    for (int r = 0; r < kSide; ++r) {
      for (int c = 0; c < kSide; ++c) {
        if (!open[r * kSide + c]) continue;
        for (int dr = -1; dr <= 1; ++dr) {
          for (int dc = -1; dc <= 1; ++dc) {
            const int nr = r + dr;
            const int nc = c + dc;
            if ((dr == 0 && dc == 0) || nr < 0 || nc < 0 || nr >= kSide || nc >= kSide) continue;
            const double from = grid[nr * kSide + nc];
            const double through = from + (dr != 0 && dc != 0 ? std::sqrt(2.0) * 0.5 : 0.5);
            if (from < kFar && through < grid[r * kSide + c]) {
              grid[r * kSide + c] = through;
              shortened = true;
            }
          }
        }
      }
    }
  }
  for (double& cell : grid) {
    if (cell >= kFar) cell = -1.0;
  }
  return grid;
}

// The field is worked out only as far as it is asked: whatever is asked first, each cell reads what the whole grid
// settles to.
TEST(DistanceFieldTest, ReadsWhatTheWholeGridSettlesToWhateverIsAskedFirst) {
  const ObstacleMap map = yard();
  const std::vector<double> whole = relaxedGrid(map, 40, 40);
  const DistanceField rowByRow(map, 0.1, 0.1, kClearance);
  const DistanceField farFirst(map, 0.1, 0.1, kClearance);
  const auto centre = [](std::size_t i) {
    return std::pair{-20.0 + (i % 80 + 0.5) * 0.5, -20.0 + (i / 80 + 0.5) * 0.5};
  };
  for (std::size_t i = 0; i < whole.size(); ++i) {
    const auto [x, z] = centre(i);
    ASSERT_EQ(rowByRow.at(x, z), whole[i]) << x << ", " << z;
  }
  for (std::size_t i = whole.size(); i-- > 0;) {
    const auto [x, z] = centre(i);
    ASSERT_EQ(farFirst.at(x, z), whole[i]) << x << ", " << z;
  }
}

TEST(DistanceFieldTest, AGoalOffTheGroundIsReachedFromNowhere) {
  const ObstacleMap map = yard();
  const DistanceField field(map, 25.0, 0.0, kClearance);
  EXPECT_LT(field.at(0.1, 0.1), 0.0);
  EXPECT_LT(field.at(19.9, 0.1), 0.0);
}

}  // namespace
}  // namespace curbside::app
