/*
 * Filters the contacts of a player-tagged object down to firm, upright touches and passes them to
 * the scene's active GamePlayManager; without one a touch has no effect.
 */
#include "game/gameplay/vehicle_touch.h"

#include <cmath>

#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/contact.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/scene_tags.h"

namespace curbside::game {

void VehicleTouch::onContactBegin(const Contact& contact) {
  if (!object().compareTag(tags::kPlayer) || contact.otherObject->compareTag(tags::kObstacle)) return;
  // Level ground has a normal y of 1 or -1 and is dropped, while a wall's is near 0 and passes. An
  // impulse of exactly 50 still counts.
  if (std::abs(contact.normal.y) > kGroundNormalY || contact.impulse < kMinimumImpulse) return;
  if (GamePlayManager* manager = firstActiveInScene<GamePlayManager>(object().scene())) manager->showTouch();
}

void VehicleTouch::registerType(TypeRegistry& types) { types.add<VehicleTouch>("VehicleTouch"); }

}  // namespace curbside::game
