/*
 * Turns the key names a script writes into Key values through one fixed table, and joins that same
 * table into the list an error message shows. Both functions walk the table in its written order,
 * so whatever name is accepted is also listed. The array is sized by Key::Count: an initializer
 * too many does not compile, while one too few compiles and leaves a last entry with an empty
 * name.
 */
#include "app/scenario/key_names.h"

#include <array>
#include <utility>

namespace curbside::app {

namespace {

using KeyName = std::pair<std::string_view, Key>;

// clang-format off
constexpr std::array<KeyName, static_cast<std::size_t>(Key::Count)> kKeyNames{{
  {"A", Key::A}, {"B", Key::B}, {"C", Key::C}, {"D", Key::D}, {"E", Key::E}, {"F", Key::F}, {"G", Key::G},
  {"H", Key::H}, {"I", Key::I}, {"J", Key::J}, {"K", Key::K}, {"L", Key::L}, {"M", Key::M}, {"N", Key::N},
  {"O", Key::O}, {"P", Key::P}, {"Q", Key::Q}, {"R", Key::R}, {"S", Key::S}, {"T", Key::T}, {"U", Key::U},
  {"V", Key::V}, {"W", Key::W}, {"X", Key::X}, {"Y", Key::Y}, {"Z", Key::Z},
  {"Digit0", Key::Digit0}, {"Digit1", Key::Digit1}, {"Digit2", Key::Digit2}, {"Digit3", Key::Digit3},
  {"Digit4", Key::Digit4}, {"Digit5", Key::Digit5}, {"Digit6", Key::Digit6}, {"Digit7", Key::Digit7},
  {"Digit8", Key::Digit8}, {"Digit9", Key::Digit9},
  {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right},
  {"Space", Key::Space}, {"Escape", Key::Escape}, {"Return", Key::Return}, {"Tab", Key::Tab},
  {"Backspace", Key::Backspace},
  {"LeftShift", Key::LeftShift}, {"RightShift", Key::RightShift}, {"LeftControl", Key::LeftControl},
  {"RightControl", Key::RightControl}, {"LeftAlt", Key::LeftAlt}, {"RightAlt", Key::RightAlt},
  {"F1", Key::F1}, {"F2", Key::F2}, {"F3", Key::F3}, {"F4", Key::F4}, {"F5", Key::F5}, {"F6", Key::F6},
  {"F7", Key::F7}, {"F8", Key::F8}, {"F9", Key::F9}, {"F10", Key::F10}, {"F11", Key::F11}, {"F12", Key::F12},
}};
// clang-format on

}  // namespace

// The comparison is exact and case-sensitive: "W" finds Key::W, while "w" runs through the whole
// table and ends as nullopt.
std::optional<Key> keyNamed(std::string_view name) {
  for (const auto& [text, key] : kKeyNames) {
    if (text == name) return key;
  }
  return std::nullopt;
}

std::string keyNameList() {
  std::string list;
  // The separator goes in front of each name but the first, so the list starts "A, B, C" and has
  // no trailing comma.
  for (const auto& [text, key] : kKeyNames) list += (list.empty() ? "" : ", ") + std::string(text);
  return list;
}

}  // namespace curbside::app
