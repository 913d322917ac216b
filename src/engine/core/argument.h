#pragma once

#include <string>
#include <variant>

namespace curbside {

// The one argument a data-facing operation may take: none, a bool, an int, a float or a text.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

enum class ArgumentKind { None, Bool, Int, Float, Text };

inline ArgumentKind kindOf(const Argument& argument) { return static_cast<ArgumentKind>(argument.index()); }

const char* nameOf(ArgumentKind kind);

}  // namespace curbside
