/*
 * Checks which indicator flags applyIndicatorState() leaves set in the shared GameConstants record
 * for each indicator number. The tests write or build up the three flags, apply a number and
 * compare a snapshot of all three, so a flag changed by mistake shows as well as one left
 * unchanged.
 */
#include "game/state/apply_indicator_state.h"

#include <gtest/gtest.h>

#include "support/fresh_game_state.h"

namespace curbside::game {
namespace {

constexpr int kOff = 0;
constexpr int kRight = 1;
constexpr int kLeft = 2;
constexpr int kAll = 3;

// The member order left, right, hazard is also the order of the braces in flagsOf() and in the
// case rows, so all of them must change together.
struct Flags {
  bool left = false;
  bool right = false;
  bool hazard = false;
  bool operator==(const Flags&) const = default;
};

Flags flagsOf(const GameConstants& state) { return {state.leftCheck, state.rightCheck, state.hazardCheck}; }

class ApplyIndicatorStateTest : public ::testing::Test {
 protected:
  test::FreshGameState gameState_;

  GameConstants& state() { return GameConstants::get(); }
  void setFlags(Flags flags) {
    state().leftCheck = flags.left;
    state().rightCheck = flags.right;
    state().hazardCheck = flags.hazard;
  }
};

TEST_F(ApplyIndicatorStateTest, EachStateSetsTheFlagsItGoverns) {
  struct Case {
    const char* what;
    Flags before;
    int indicatorState;
    Flags after;
  };
  // Right and left each clear the other two flags, while all only adds hazard: {true, false,
  // false} with 3 gives {true, false, true}. Numbers outside 0 to 3 change nothing.
  const Case cases[] = {
      {"off clears all three", {true, true, true}, kOff, {false, false, false}},
      {"right after left and hazard", {true, false, true}, kRight, {false, true, false}},
      {"left after right and hazard", {false, true, true}, kLeft, {true, false, false}},
      {"left again keeps left", {true, false, false}, kLeft, {true, false, false}},
      {"all keeps left", {true, false, false}, kAll, {true, false, true}},
      {"all keeps right", {false, true, false}, kAll, {false, true, true}},
      {"all from nothing", {false, false, false}, kAll, {false, false, true}},
      {"all keeps both sides", {true, true, false}, kAll, {true, true, true}},
      {"unknown state above the range", {true, false, true}, 4, {true, false, true}},
      {"unknown negative state", {false, true, false}, -1, {false, true, false}},
  };
  for (const Case& c : cases) {
    // Writes all three flags, so no row depends on what the row before it left behind.
    setFlags(c.before);
    applyIndicatorState(state(), c.indicatorState);
    EXPECT_EQ(flagsOf(state()), c.after) << c.what;
  }
}

TEST_F(ApplyIndicatorStateTest, LeftThenHazardThenOff) {
  applyIndicatorState(state(), kLeft);
  applyIndicatorState(state(), kAll);
  EXPECT_EQ(flagsOf(state()), (Flags{true, false, true}));

  applyIndicatorState(state(), kOff);
  EXPECT_EQ(flagsOf(state()), (Flags{false, false, false}));
}

}  // namespace
}  // namespace curbside::game
