/*
 * Offers the panel to the vehicle system while it is enabled and keeps its widgets in line with
 * the selected scheme. The press, release and wheel operations just store state, to be read later
 * through the getters. The late frame callback works the other way, from the system to the screen.
 */
#include "vehicle/driver_control_panel.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/steering_wheel.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::vehicle {

// A position outside the range is cut to its nearer end, so 1.3 is stored as 1.
void DriverControlPanel::setSteeringWheel(float position) { wheel_ = clamp(position, -1.f, 1.f); }

void DriverControlPanel::onEnable() { VehicleSystem::of(engine()).setControlPanel(this); }

// Without this reset, a control held at the moment of disabling would still count as held once the
// panel is enabled again.
void DriverControlPanel::onDisable() {
  throttle_ = brake_ = steerLeft_ = steerRight_ = false;
  wheel_ = 0.f;
  VehicleSystem& system = VehicleSystem::of(engine());
  // Another panel may have taken the slot since, and clearing it then would cut that one off.
  if (system.controlPanel() == this) system.setControlPanel(nullptr);
}

namespace {

void showAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
  for (const Ref<SceneObject>& object : objects) {
    // Empty references are skipped, and setActive is called only where the state differs.
    if (object && object->activeSelf() != shown) object->setActive(shown);
  }
}

}  // namespace

void DriverControlPanel::onLateFrame() {
  const VehicleSystem& system = VehicleSystem::of(engine());
  const bool wheelScheme = system.controlScheme() == ControlScheme::SteeringWheel;
  showAll(buttonControls, !wheelScheme);
  showAll(wheelControls, wheelScheme);
  const VehicleController* vehicle = system.activePlayerVehicle();
  // A wheel in the player's hand is left alone, or the display would pull against the drag.
  if (wheel && vehicle && !wheel->held()) wheel->show(vehicle->steering());
}

void DriverControlPanel::registerType(TypeRegistry& types) {
  types.add<DriverControlPanel>("DriverControlPanel")
      .field("buttonControls", &DriverControlPanel::buttonControls)
      .field("wheelControls", &DriverControlPanel::wheelControls)
      .field("wheel", &DriverControlPanel::wheel)
      .operation("pressThrottle", &DriverControlPanel::pressThrottle)
      .operation("releaseThrottle", &DriverControlPanel::releaseThrottle)
      .operation("pressBrake", &DriverControlPanel::pressBrake)
      .operation("releaseBrake", &DriverControlPanel::releaseBrake)
      .operation("pressSteerLeft", &DriverControlPanel::pressSteerLeft)
      .operation("releaseSteerLeft", &DriverControlPanel::releaseSteerLeft)
      .operation("pressSteerRight", &DriverControlPanel::pressSteerRight)
      .operation("releaseSteerRight", &DriverControlPanel::releaseSteerRight)
      .operation("setSteeringWheel", &DriverControlPanel::setSteeringWheel);
}

}  // namespace curbside::vehicle
