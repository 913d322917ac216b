#pragma once

#include "game/state/game_constants.h"

namespace curbside::game {

// Brings leftCheck, rightCheck and hazardCheck in line with the player vehicle's indicator state (0 off, 1 right,
// 2 left, 3 all, the hazard lights). Meant to run every frame:
//   off    clears all three;
//   right  sets rightCheck, clears leftCheck and hazardCheck;
//   left   sets leftCheck, clears rightCheck and hazardCheck;
//   all    sets hazardCheck and leaves leftCheck and rightCheck as they were.
// Any other value changes nothing.
void applyIndicatorState(GameConstants& state, int indicatorState);

}  // namespace curbside::game
