/*
 * Keeps one registry per engine, holding the player vehicle and control panel as tracked
 * references.
 */
#include "vehicle/vehicle_system.h"

#include "engine/core/engine.h"
#include "vehicle/driver_control_panel.h"
#include "vehicle/vehicle_controller.h"

namespace curbside::vehicle {

VehicleSystem& VehicleSystem::of(Engine& engine) {
  // Looking first makes every caller share the same registrations.
  if (auto* system = engine.system<VehicleSystem>()) return *system;
  return engine.addSystem<VehicleSystem>();
}

VehicleController* VehicleSystem::activePlayerVehicle() const { return playerVehicle_.get(); }

void VehicleSystem::registerPlayerVehicle(VehicleController& vehicle) { playerVehicle_ = vehicle; }

// Clears whichever vehicle is registered, so a caller must first check that it is its own, as
// VehicleController::onDisable does.
void VehicleSystem::deregisterPlayerVehicle() { playerVehicle_ = nullptr; }

DriverControlPanel* VehicleSystem::controlPanel() const { return controlPanel_.get(); }

void VehicleSystem::setControlPanel(DriverControlPanel* panel) { controlPanel_ = panel; }

}  // namespace curbside::vehicle
