#pragma once

#include <optional>

#include "engine/core/math.h"

namespace curbside::game {

// The settings of one level of one mode. The objects a level uses follow from its place alone: in the level
// loader's arrays of the mode (levels / levelsSchool / levelsCity for the layout, startingPoints /
// startingPointsSchool / startingPointsCity for the start point) it is element elementIndex(), and its
// environment is element environmentIndex() of env.
struct LevelRow {
  int mode = 0;   // 1 parking, 2 driving school, 3 city drive
  int level = 0;  // from 1 within the mode
  // Yaw in degrees of the vehicle camera's top view; empty: the top view keeps the angle the scene gave it.
  // -90 and 270 are both used as given; each row writes its own value.
  std::optional<float> topCameraYaw;
  // Stop checks the level counts; empty: the stop board stays inactive and the loader's stops keeps its default.
  std::optional<int> stops;
  bool startsInReverse = false;  // the gear selector first hints reverse instead of drive

  int elementIndex() const { return level - 1; }
  int environmentIndex() const { return mode - 1; }
  // The score board is activated in modes 2 and 3; parking levels leave it as the scene set it.
  bool showsScoreBoard() const { return mode != 1; }
  bool showsStopBoard() const { return stops.has_value(); }
  // The top-view angle the row writes, as Euler degrees (pitch 35, the row's yaw, roll 0).
  std::optional<glm::vec3> topCameraAngle() const;
};

// The row of (mode, level): levels 1 to 30 of mode 1 and 1 to 10 of modes 2 and 3. Any other pair has no row, and
// a level without a row builds nothing.
std::optional<LevelRow> levelRow(int mode, int level);

// True for the last level of its mode (mode 1 level 30, modes 2 and 3 level 10), which has no following level.
bool isLastLevel(int mode, int level);

}  // namespace curbside::game
