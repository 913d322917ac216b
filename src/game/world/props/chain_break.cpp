/*
 * Turns the break force of a joint into text and logs it at info level.
 */
#include "game/world/props/chain_break.h"

#include <charconv>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

void ChainBreak::onJointBreak(float force) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, force);  // shortest form that reads back
  // to_chars writes no terminating zero, so written.ptr marks where the text ends.
  engine().log().info("chain broke: " + std::string(digits, written.ptr));
}

void ChainBreak::registerType(TypeRegistry& types) { types.add<ChainBreak>("ChainBreak"); }

}  // namespace curbside::game
