/*
 * Registers the rewind behaviours by handing the registry to each one's own registerType.
 */
#include "game/rewind/register_rewind_types.h"

#include "game/rewind/tag_checker.h"
#include "game/rewind/time_body.h"

namespace curbside::game {

void registerRewindTypes(TypeRegistry& types) {
  TimeBody::registerType(types);
  TagChecker::registerType(types);
}

}  // namespace curbside::game
