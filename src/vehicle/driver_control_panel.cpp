#include "vehicle/driver_control_panel.h"

#include "engine/core/math.h"
#include "engine/core/type_builder.h"
#include "vehicle/vehicle_system.h"

namespace curbside::vehicle {

void DriverControlPanel::setSteeringWheel(float position) { wheel_ = clamp(position, -1.f, 1.f); }

void DriverControlPanel::onEnable() { VehicleSystem::of(engine()).setControlPanel(this); }

void DriverControlPanel::onDisable() {
  throttle_ = brake_ = steerLeft_ = steerRight_ = false;
  wheel_ = 0.f;
  VehicleSystem& system = VehicleSystem::of(engine());
  if (system.controlPanel() == this) system.setControlPanel(nullptr);
}

void DriverControlPanel::registerType(TypeRegistry& types) {
  types.add<DriverControlPanel>("DriverControlPanel")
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
