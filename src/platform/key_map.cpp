/*
 * Maps SDL scancodes to engine keys in two ways: letters and the digits 1 to 9 by arithmetic on
 * the enum values, the rest by a search through kNamedKeys. The table may send two scancodes to
 * one key, as Return and the keypad's Enter do.
 */
#include "platform/key_map.h"

#include <array>
#include <utility>

namespace curbside::platform {

namespace {
// clang-format off
constexpr std::array<std::pair<SDL_Scancode, Key>, 30> kNamedKeys{{
  {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_LEFT, Key::Left},
  {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_ESCAPE, Key::Escape},
  {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_TAB, Key::Tab},
  {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_AC_BACK, Key::Escape},
  {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
  {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
  {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt},
  {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2}, {SDL_SCANCODE_F3, Key::F3}, {SDL_SCANCODE_F4, Key::F4},
  {SDL_SCANCODE_F5, Key::F5}, {SDL_SCANCODE_F6, Key::F6}, {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8},
  {SDL_SCANCODE_F9, Key::F9}, {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F11, Key::F11},
  {SDL_SCANCODE_F12, Key::F12}, {SDL_SCANCODE_0, Key::Digit0},
}};
// clang-format on

template <class T>
T offset(T first, int by) {
  // C++ does not turn an int back into an enum implicitly, hence the outer cast.
  return static_cast<T>(static_cast<int>(first) + by);
}
}  // namespace

std::optional<Key> keyFor(SDL_Scancode scancode) {
  // SDL numbers the letters A..Z and the digits 1..9 consecutively, as the engine does.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offset(Key::A, scancode - SDL_SCANCODE_A);
  // SDL_SCANCODE_3 is 2 past SDL_SCANCODE_1 and gives Digit3. SDL puts 0 after 9, so Digit0 comes
  // from the table.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return offset(Key::Digit1, scancode - SDL_SCANCODE_1);
  for (const auto& [code, key] : kNamedKeys) {
    if (code == scancode) return key;
  }
  // EventPump::readKey passes nothing on in this case.
  return std::nullopt;
}

}  // namespace curbside::platform
