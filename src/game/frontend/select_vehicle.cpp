/*
 * Sets both vehicle objects from a single comparison, so one is active and the other is not; the
 * choice is read once, and later changes to activeCharacter are not followed here.
 */
#include "game/frontend/select_vehicle.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/state/game_constants.h"

namespace curbside::game {

void SelectVehicle::onStart() {
  const bool first = GameConstants::get().activeCharacter == 1;
  largeCar->setActive(first);
  smallCar->setActive(!first);
}

void SelectVehicle::registerType(TypeRegistry& types) {
  types.add<SelectVehicle>("SelectVehicle")
      .field("largeCar", &SelectVehicle::largeCar)
      .field("smallCar", &SelectVehicle::smallCar);
}

}  // namespace curbside::game
