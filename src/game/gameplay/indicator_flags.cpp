/*
 * Mirrors the driven vehicle's indicator state into the shared game state once a frame, through
 * applyIndicatorState.
 */
#include "game/gameplay/indicator_flags.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/state/apply_indicator_state.h"
#include "game/state/game_constants.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game {

void IndicatorFlags::onFrame() {
  const vehicle::VehicleController* driven = vehicle::VehicleSystem::of(engine()).activePlayerVehicle();
  // Each vehicle's copy compares its own object with the active controller's, so at most one
  // vehicle's flags get through; with no active vehicle nothing is written.
  if (!driven || &driven->object() != &object()) return;
  applyIndicatorState(GameConstants::get(), static_cast<int>(driven->indicatorState));
}

void IndicatorFlags::registerType(TypeRegistry& types) { types.add<IndicatorFlags>("IndicatorFlags"); }

}  // namespace curbside::game
