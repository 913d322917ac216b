/*
 * Maps the shared contact count to one heart and hides it. It keeps no count of its own, so
 * changeHealth has to be called after hitCount has been raised.
 */
#include "game/world/objectives/user_health.h"

#include <array>

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"

namespace curbside::game {

void UserHealth::changeHealth() {
  // The heart lost at contact n, element n - 1: the last heart goes first.
  static constexpr std::array<Ref<SceneObject> UserHealth::*, 5> kLostAtContact = {
      &UserHealth::health5, &UserHealth::health4, &UserHealth::health3, &UserHealth::health2, &UserHealth::health1};
  const int contacts = GameConstants::get().hitCount;
  // Keeps the index within 0 to 4. Only the heart of the current count is hidden: if the count
  // goes from 1 to 3 between calls, health3 disappears and health4 stays visible.
  if (contacts < 1 || contacts > static_cast<int>(kLostAtContact.size())) return;
  (this->*kLostAtContact[static_cast<std::size_t>(contacts - 1)])->setActive(false);
}

void UserHealth::registerType(TypeRegistry& types) {
  types.add<UserHealth>("UserHealth")
      .field("gpm", &UserHealth::gpm)
      .field("health1", &UserHealth::health1)
      .field("health2", &UserHealth::health2)
      .field("health3", &UserHealth::health3)
      .field("health4", &UserHealth::health4)
      .field("health5", &UserHealth::health5)
      .operation("changeHealth", &UserHealth::changeHealth);
}

}  // namespace curbside::game
