/*
 * Tests the translation from SDL scancodes to engine keys, one pair per case, and two scancodes
 * that have no engine key. A scancode names the place of a key and not the letter printed on it,
 * so the keyboard layout plays no part. Two scancodes may share a key: both Escape and AC_BACK
 * give Key::Escape.
 */
#include "platform/key_map.h"

#include <gtest/gtest.h>

namespace curbside::platform {
namespace {

struct Case {
  SDL_Scancode scancode;
  Key key;
};

class KeyMapTest : public ::testing::TestWithParam<Case> {};

TEST_P(KeyMapTest, MapsThePhysicalKeyToTheEngineKey) { EXPECT_EQ(keyFor(GetParam().scancode), GetParam().key); }

// The driving keys, the letters at both ends, the digits (SDL orders 1..9 then 0) and the named keys.
INSTANTIATE_TEST_SUITE_P(Keys, KeyMapTest,
                         ::testing::Values(Case{SDL_SCANCODE_W, Key::W}, Case{SDL_SCANCODE_A, Key::A},
                                           Case{SDL_SCANCODE_Z, Key::Z}, Case{SDL_SCANCODE_Q, Key::Q},
                                           Case{SDL_SCANCODE_1, Key::Digit1}, Case{SDL_SCANCODE_9, Key::Digit9},
                                           Case{SDL_SCANCODE_0, Key::Digit0}, Case{SDL_SCANCODE_UP, Key::Up},
                                           Case{SDL_SCANCODE_SPACE, Key::Space}, Case{SDL_SCANCODE_ESCAPE, Key::Escape},
                                           Case{SDL_SCANCODE_AC_BACK, Key::Escape}, Case{SDL_SCANCODE_F11, Key::F11},
                                           Case{SDL_SCANCODE_RCTRL, Key::RightControl}));

// An unknown scancode gives an empty result instead of some default key. The keypad's 5 is such a
// key and is not taken for Digit5.
TEST(KeyMap, KeysTheGameDoesNotKnowMapToNothing) {
  EXPECT_FALSE(keyFor(SDL_SCANCODE_CAPSLOCK));
  EXPECT_FALSE(keyFor(SDL_SCANCODE_KP_5));
}

}  // namespace
}  // namespace curbside::platform
