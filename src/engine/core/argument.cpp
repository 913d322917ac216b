/*
 * Gives each argument kind words that fit into a message, and "?" for a value outside the enum.
 */
#include "engine/core/argument.h"

namespace curbside {

const char* nameOf(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "no argument";
    case ArgumentKind::Bool:
      return "a bool";
    case ArgumentKind::Int:
      return "an int";
    case ArgumentKind::Float:
      return "a float";
    case ArgumentKind::Text:
      return "a text";
  }
  return "?";
}

}  // namespace curbside
