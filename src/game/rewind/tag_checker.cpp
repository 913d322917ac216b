#include "game/rewind/tag_checker.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"

namespace curbside::game {

void TagChecker::tagChanger() { object().setTag(kOutOfPlayTag); }

void TagChecker::tagRechanger() { object().setTag(kPlayerTag); }

void TagChecker::registerType(TypeRegistry& types) {
  types.add<TagChecker>("TagChecker")
      .operation("tagChanger", &TagChecker::tagChanger)
      .operation("tagRechanger", &TagChecker::tagRechanger);
}

}  // namespace curbside::game
