/*
 * Sets the glow of four lamp parts every frame from the state of the vehicle's controller, which
 * is looked up anew each time. Without a renderer or a controller the frame is skipped and the
 * glows stay as they were.
 */
#include "vehicle/vehicle_lamps.h"

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/vehicle_controller.h"

namespace curbside::vehicle {

namespace {
constexpr glm::vec3 kBrakeGlow{1.6f, 0.05f, 0.03f};
constexpr glm::vec3 kReverseGlow{1.3f, 1.3f, 1.2f};
constexpr glm::vec3 kIndicatorGlow{1.6f, 0.7f, 0.05f};
constexpr glm::vec3 kDark{0.f};
}  // namespace

const VehicleController* VehicleLamps::controller() const {
  // An unset `vehicle` falls back to the parent, which may itself be missing.
  const SceneObject* owner = vehicle ? vehicle.get() : object().parent();
  return owner ? owner->getComponent<VehicleController>() : nullptr;
}

void VehicleLamps::onFrame() {
  MeshRenderer* renderer = object().getComponent<MeshRenderer>();
  const VehicleController* car = controller();
  if (!renderer || !car) return;
  const double now = engine().clock().time();
  const IndicatorState state = car->indicatorState;
  const bool all = state == IndicatorState::All;
  // Braking of 0.05 or less leaves the lamps dark.
  renderer->setGlow(kTailLamps, car->brake() > 0.05f ? kBrakeGlow : kDark);
  // The gear changes only when the shift is over, so these lamps light and go dark after
  // gearShiftTime, not on the request.
  renderer->setGlow(kReverseLamps, car->currentGear() < 0 ? kReverseGlow : kDark);
  renderer->setGlow(kLeftIndicators,
                    left_.update(all || state == IndicatorState::Left, now, blinkInterval) ? kIndicatorGlow : kDark);
  renderer->setGlow(kRightIndicators,
                    right_.update(all || state == IndicatorState::Right, now, blinkInterval) ? kIndicatorGlow : kDark);
}

void VehicleLamps::registerType(TypeRegistry& types) {
  types.add<VehicleLamps>("VehicleLamps")
      .field("vehicle", &VehicleLamps::vehicle)
      .field("blinkInterval", &VehicleLamps::blinkInterval);
}

}  // namespace curbside::vehicle
