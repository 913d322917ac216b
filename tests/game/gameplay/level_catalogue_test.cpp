/*
 * Compares the level catalogue with a hand-written table of its 50 levels, 30 in mode 1 and 10 in
 * each of modes 2 and 3. The table feeds one parameterised test, which looks up a row and checks
 * its stored settings as well as the values derived from them. A separate test asks for pairs
 * outside those ranges and expects no row. A change to a level's settings therefore has to be made
 * in the table here too.
 */
#include "game/gameplay/level_catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>

namespace curbside::game {
namespace {

// Every level of the game, written out by hand from the level tables: yaw of the top camera (empty: the scene's),
// stop board count (empty: no stop board), and whether the level starts in reverse.
struct Case {
  int mode;
  int level;
  std::optional<float> yaw;
  std::optional<int> stops;
  bool startsInReverse;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case; it
// names the level when a row fails.
void PrintTo(const Case& c, std::ostream* out) { *out << "mode " << c.mode << " level " << c.level; }

constexpr std::nullopt_t scene = std::nullopt;
constexpr std::nullopt_t noBoard = std::nullopt;

// Yaws are compared as plain numbers: -90 and 270 face the same way but are different values here,
// so one cannot replace the other.
const Case kLevels[] = {
    {1, 1, scene, noBoard, false},  {1, 2, scene, noBoard, true},   {1, 3, scene, noBoard, false},
    {1, 4, 90, noBoard, false},     {1, 5, scene, noBoard, false},  {1, 6, -90, noBoard, false},
    {1, 7, 270, noBoard, true},     {1, 8, scene, noBoard, false},  {1, 9, scene, noBoard, false},
    {1, 10, 300, noBoard, true},    {1, 11, 270, noBoard, false},   {1, 12, 0, noBoard, false},
    {1, 13, 0, noBoard, true},      {1, 14, 270, noBoard, false},   {1, 15, 0, noBoard, false},
    {1, 16, scene, noBoard, false}, {1, 17, 90, noBoard, false},    {1, 18, -90, noBoard, false},
    {1, 19, scene, noBoard, false}, {1, 20, scene, noBoard, false}, {1, 21, 0, noBoard, false},
    {1, 22, 0, noBoard, false},     {1, 23, 90, noBoard, false},    {1, 24, 0, noBoard, false},
    {1, 25, 90, noBoard, false},    {1, 26, scene, noBoard, false}, {1, 27, 0, noBoard, false},
    {1, 28, 90, noBoard, false},    {1, 29, scene, noBoard, false}, {1, 30, scene, noBoard, false},

    {2, 1, 90, noBoard, false},     {2, 2, scene, 1, false},        {2, 3, scene, 2, false},
    {2, 4, 90, 2, false},           {2, 5, scene, 2, false},        {2, 6, -90, 3, false},
    {2, 7, 270, noBoard, false},    {2, 8, scene, 3, false},        {2, 9, scene, 3, false},
    {2, 10, 300, 3, false},

    {3, 1, scene, noBoard, false},  {3, 2, scene, noBoard, false},  {3, 3, scene, noBoard, false},
    {3, 4, 90, noBoard, false},     {3, 5, scene, noBoard, false},  {3, 6, -90, noBoard, false},
    {3, 7, 270, noBoard, false},    {3, 8, scene, 3, false},        {3, 9, scene, 3, false},
    {3, 10, 300, 3, false},
};

class LevelCatalogueRowTest : public ::testing::TestWithParam<Case> {};

TEST_P(LevelCatalogueRowTest, RowHoldsTheLevelsSettings) {
  const Case& c = GetParam();
  const std::optional<LevelRow> row = levelRow(c.mode, c.level);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->mode, c.mode);
  EXPECT_EQ(row->level, c.level);
  // Levels and modes count from 1, array positions from 0: mode 2 level 4 has element 3 and
  // environment 1.
  EXPECT_EQ(row->elementIndex(), c.level - 1);
  EXPECT_EQ(row->environmentIndex(), c.mode - 1);
  EXPECT_EQ(row->showsScoreBoard(), c.mode == 2 || c.mode == 3);
  EXPECT_EQ(row->topCameraYaw, c.yaw);
  if (c.yaw) {
    EXPECT_EQ(row->topCameraAngle(), glm::vec3(35.f, *c.yaw, 0.f));
  } else {
    // No yaw means no angle at all, which differs from a yaw of 0 as in mode 1 level 12.
    EXPECT_EQ(row->topCameraAngle(), std::nullopt);
  }
  EXPECT_EQ(row->showsStopBoard(), c.stops.has_value());
  EXPECT_EQ(row->stops, c.stops);
  EXPECT_EQ(row->startsInReverse, c.startsInReverse);
  const int lastLevel = c.mode == 1 ? 30 : 10;
  EXPECT_EQ(isLastLevel(c.mode, c.level), c.level == lastLevel);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelCatalogueRowTest, ::testing::ValuesIn(kLevels), [](const auto& info) {
  return "Mode" + std::to_string(info.param.mode) + "Level" + std::to_string(info.param.level);
});

TEST(LevelCatalogueTest, PairsOutsideTheModesHaveNoRow) {
  struct Pair {
    int mode;
    int level;
  };
  // {2, 30} and {3, 30} catch the limit of mode 1 being applied to the shorter modes; the INT_MAX
  // and INT_MIN pairs catch index arithmetic that would overflow before a range check.
  const Pair pairs[] = {{1, 0}, {1, 31}, {1, -1}, {2, 0},  {2, 11},      {3, 0},       {3, 11},           {0, 1},
                        {4, 1}, {-1, 1}, {2, 30}, {3, 30}, {1, INT_MAX}, {INT_MIN, 1}, {INT_MAX, INT_MAX}};
  for (const Pair& p : pairs) {
    EXPECT_EQ(levelRow(p.mode, p.level), std::nullopt) << "mode " << p.mode << " level " << p.level;
    EXPECT_FALSE(isLastLevel(p.mode, p.level)) << "mode " << p.mode << " level " << p.level;
  }
}

}  // namespace
}  // namespace curbside::game
