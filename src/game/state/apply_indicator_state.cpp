/*
 * Translates one indicator number into three flags of the game state, with no memory of earlier
 * calls.
 */
#include "game/state/apply_indicator_state.h"

namespace curbside::game {

namespace {

constexpr int kOff = 0;
constexpr int kRight = 1;
constexpr int kLeft = 2;
constexpr int kAll = 3;

}  // namespace

void applyIndicatorState(GameConstants& state, int indicatorState) {
  switch (indicatorState) {
    case kOff:
      state.leftCheck = false;
      state.rightCheck = false;
      state.hazardCheck = false;
      break;
    case kRight:
      state.leftCheck = false;
      state.rightCheck = true;
      state.hazardCheck = false;
      break;
    case kLeft:
      state.leftCheck = true;
      state.rightCheck = false;
      state.hazardCheck = false;
      break;
    case kAll:
      // Going from 2 to 3 leaves leftCheck true beside hazardCheck; the next 0, 1 or 2 clears
      // hazardCheck again.
      state.hazardCheck = true;
      break;
    default:
      break;
  }
}

}  // namespace curbside::game
