/*
 * Switches the tag of its own object between untagged and player, each on request; registerType
 * publishes both switches as named operations, and the earlier tag is not remembered.
 */
#include "game/rewind/tag_checker.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/state/scene_tags.h"

namespace curbside::game {

void TagChecker::tagChanger() { object().setTag(tags::kUntagged); }

void TagChecker::tagRechanger() { object().setTag(tags::kPlayer); }

void TagChecker::registerType(TypeRegistry& types) {
  types.add<TagChecker>("TagChecker")
      .operation("tagChanger", &TagChecker::tagChanger)
      .operation("tagRechanger", &TagChecker::tagRechanger);
}

}  // namespace curbside::game
