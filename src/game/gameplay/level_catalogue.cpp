/*
 * Holds the fixed table of level settings and answers look-ups by mode and level. levelRow does
 * the search, isLastLevel is built on it, and a pair outside the table gives an empty result
 * rather than an error.
 */
#include "game/gameplay/level_catalogue.h"

#include <algorithm>
#include <iterator>

namespace curbside::game {

namespace {

constexpr float kTopCameraPitch = 35.f;

// These names stand in for bare values in the positional rows below, whose order must match the
// fields of LevelRow. A row that ends before kReverse keeps startsInReverse false.
constexpr std::nullopt_t kSceneYaw = std::nullopt;
constexpr std::nullopt_t kNoStopBoard = std::nullopt;
constexpr bool kReverse = true;

// Fixed with the game's content: the layouts and start points in the gameplay scene are placed for these rows.
constexpr LevelRow kRows[] = {
    // Parking.
    {1, 1, kSceneYaw, kNoStopBoard},
    {1, 2, kSceneYaw, kNoStopBoard, kReverse},
    {1, 3, kSceneYaw, kNoStopBoard},
    {1, 4, 90.f, kNoStopBoard},
    {1, 5, kSceneYaw, kNoStopBoard},
    {1, 6, -90.f, kNoStopBoard},
    {1, 7, 270.f, kNoStopBoard, kReverse},
    {1, 8, kSceneYaw, kNoStopBoard},
    {1, 9, kSceneYaw, kNoStopBoard},
    {1, 10, 300.f, kNoStopBoard, kReverse},
    {1, 11, 270.f, kNoStopBoard},
    {1, 12, 0.f, kNoStopBoard},
    {1, 13, 0.f, kNoStopBoard, kReverse},
    {1, 14, 270.f, kNoStopBoard},
    {1, 15, 0.f, kNoStopBoard},
    {1, 16, kSceneYaw, kNoStopBoard},
    {1, 17, 90.f, kNoStopBoard},
    {1, 18, -90.f, kNoStopBoard},
    {1, 19, kSceneYaw, kNoStopBoard},
    {1, 20, kSceneYaw, kNoStopBoard},
    {1, 21, 0.f, kNoStopBoard},
    {1, 22, 0.f, kNoStopBoard},
    {1, 23, 90.f, kNoStopBoard},
    {1, 24, 0.f, kNoStopBoard},
    {1, 25, 90.f, kNoStopBoard},
    {1, 26, kSceneYaw, kNoStopBoard},
    {1, 27, 0.f, kNoStopBoard},
    {1, 28, 90.f, kNoStopBoard},
    {1, 29, kSceneYaw, kNoStopBoard},
    {1, 30, kSceneYaw, kNoStopBoard},
    // Driving school.
    {2, 1, 90.f, kNoStopBoard},
    {2, 2, kSceneYaw, 1},
    {2, 3, kSceneYaw, 2},
    {2, 4, 90.f, 2},
    {2, 5, kSceneYaw, 2},
    {2, 6, -90.f, 3},
    {2, 7, 270.f, kNoStopBoard},
    {2, 8, kSceneYaw, 3},
    {2, 9, kSceneYaw, 3},
    {2, 10, 300.f, 3},
    // City drive.
    {3, 1, kSceneYaw, kNoStopBoard},
    {3, 2, kSceneYaw, kNoStopBoard},
    {3, 3, kSceneYaw, kNoStopBoard},
    {3, 4, 90.f, kNoStopBoard},
    {3, 5, kSceneYaw, kNoStopBoard},
    {3, 6, -90.f, kNoStopBoard},
    {3, 7, 270.f, kNoStopBoard},
    {3, 8, kSceneYaw, 3},
    {3, 9, kSceneYaw, 3},
    {3, 10, 300.f, 3},
};

}  // namespace

// A yaw of 0 is a real angle, not an empty one: mode 1 level 12 gives (35, 0, 0), while level 1
// gives nothing and the scene's angle stays.
std::optional<glm::vec3> LevelRow::topCameraAngle() const {
  if (!topCameraYaw) return std::nullopt;
  return glm::vec3(kTopCameraPitch, *topCameraYaw, 0.f);
}

// Returns a copy of the first match, so a second row for the same pair would never be found.
std::optional<LevelRow> levelRow(int mode, int level) {
  const auto found = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const LevelRow& row) { return row.mode == mode && row.level == level; });
  if (found == std::end(kRows)) return std::nullopt;
  return *found;
}

// Needs the row itself and no row after it: (1, 30) is true, (1, 29) false, and (1, 31) false
// because it has no row. A gap in a mode's numbering would make the level before the gap count as
// last.
bool isLastLevel(int mode, int level) { return levelRow(mode, level) && !levelRow(mode, level + 1); }

}  // namespace curbside::game
