/*
 * Tests how keyboard and gamepad share one Input, and which keys a gamepad reading stands for. The
 * keyboard reports one key's change at a time, whereas the gamepad hands over the full list of
 * keys it holds, so an empty list lets go of all of its keys.
 */
#include "platform/held_keys.h"

#include <gtest/gtest.h>

#include "platform/gamepad_keys.h"

namespace curbside::platform {
namespace {

TEST(HeldKeys, AKeyHeldByBothDevicesStaysHeldUntilBothLetGo) {
  Input input;
  HeldKeys keys(input);
  keys.keyboard(Key::Left, true);
  keys.gamepad({Key::Left, Key::Up});
  EXPECT_TRUE(input.keyHeld(Key::Left));
  EXPECT_TRUE(input.keyHeld(Key::Up));
  keys.gamepad({});
  EXPECT_TRUE(input.keyHeld(Key::Left));  // the keyboard still holds it
  EXPECT_FALSE(input.keyHeld(Key::Up));
  keys.keyboard(Key::Left, false);
  EXPECT_FALSE(input.keyHeld(Key::Left));
}

TEST(HeldKeys, AStillHeldKeyMakesNoNewEdge) {
  Input input;
  HeldKeys keys(input);
  keys.gamepad({Key::Up});
  // Ends the frame of the first press, so a keyDown seen below could come only from the repeated
  // report.
  input.endFrame();
  keys.gamepad({Key::Up});
  EXPECT_FALSE(input.keyDown(Key::Up));
  EXPECT_TRUE(input.keyHeld(Key::Up));
}

struct Case {
  const char* what;
  GamepadReading reading;
  std::vector<Key> keys;
};

class GamepadKeysTest : public ::testing::TestWithParam<Case> {};

TEST_P(GamepadKeysTest, DrivesWithTheKeyboardsKeys) {
  EXPECT_EQ(keysHeldBy(GetParam().reading), GetParam().keys) << GetParam().what;
}

GamepadReading reading(float stick, float left, float right) { return {stick, left, right}; }

// The lists are compared in order: steering, then pedals, then buttons. The third case sits
// exactly on kAxisThreshold, which shows that the limit itself counts as pressed.
INSTANTIATE_TEST_SUITE_P(
    Readings, GamepadKeysTest,
    ::testing::Values(
        Case{"at rest, a little drift", reading(0.2f, 0.1f, 0.3f), {}},
        Case{"stick left, full throttle", reading(-0.9f, 0.f, 1.f), {Key::Left, Key::Up}},
        Case{"stick right at the threshold, braking", reading(kAxisThreshold, 0.6f, 0.f), {Key::Right, Key::Down}},
        Case{"buttons",
             GamepadReading{0.f, 0.f, 0.f, true, true, true, true, true},
             {Key::Escape, Key::Q, Key::E, Key::H, Key::C}}));

}  // namespace
}  // namespace curbside::platform
