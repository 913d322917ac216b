/*
 * Adds the gameplay behaviours to the type registry by calling each one's own registerType; a
 * further behaviour needs both its include and its call here.
 */
#include "game/gameplay/register_gameplay_types.h"

#include "game/gameplay/dashboard_gear_button.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/indicator_flags.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/vehicle_touch.h"

namespace curbside::game {

void registerGameplayTypes(TypeRegistry& types) {
  GamePlayManager::registerType(types);
  LevelManager::registerType(types);
  DashboardGearButton::registerType(types);
  IndicatorFlags::registerType(types);
  VehicleTouch::registerType(types);
}

}  // namespace curbside::game
