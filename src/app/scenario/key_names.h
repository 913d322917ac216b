#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/input.h"

namespace curbside::app {

// A key by the name a script gives it: the names of Key exactly ("W", "Digit1", "Space", "Escape", "Left",
// "LeftShift", "F5").
std::optional<Key> keyNamed(std::string_view name);

// Every key name, separated by ", ", for an error message.
std::string keyNameList();

}  // namespace curbside::app
