/*
 * Blinks one dashboard lamp from the active vehicle's indicator state. Each frame the request and
 * the clock time go into the blinker. Its answer is compared with the last frame's to sound the
 * tick, then stored and shown.
 */
#include "vehicle/indicator_lamp.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::vehicle {

bool IndicatorLamp::blinkingNow() const {
  const VehicleController* vehicle = VehicleSystem::of(engine()).activePlayerVehicle();
  if (!vehicle) return false;
  const IndicatorState own = side == Side::Left ? IndicatorState::Left : IndicatorState::Right;
  return vehicle->indicatorState == own || vehicle->indicatorState == IndicatorState::All;
}

void IndicatorLamp::onFrame() {
  const bool lit = blinker_.update(blinkingNow(), engine().clock().time(), blinkInterval);
  // Has to run before lit_ is overwritten, as the old value is what reveals a change.
  if (lit != lit_ && tick) tick->play();
  lit_ = lit;
  // Compares with the object's own flag, so a light switched elsewhere is put right on the next
  // frame.
  if (SceneObject* shown = light.get(); shown && shown->activeSelf() != lit_) shown->setActive(lit_);
}

void IndicatorLamp::registerType(TypeRegistry& types) {
  types.add<IndicatorLamp>("IndicatorLamp")
      .field("side", &IndicatorLamp::side)
      .field("blinkInterval", &IndicatorLamp::blinkInterval)
      .field("light", &IndicatorLamp::light)
      .field("tick", &IndicatorLamp::tick);
}

}  // namespace curbside::vehicle
