/*
 * Hands one registry to each listed component's own registerType, so the names, fields and
 * operations stay declared beside the code they describe.
 */
#include "vehicle/register_vehicle_types.h"

#include "vehicle/constant_motion.h"
#include "vehicle/dashboard_button.h"
#include "vehicle/driver_control_panel.h"
#include "vehicle/indicator_lamp.h"
#include "vehicle/replay_recorder.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_lamps.h"
#include "vehicle/vehicle_sounds.h"

namespace curbside::vehicle {

// A new component must be added here too, because its registerType has no effect until something
// calls it.
void registerVehicleTypes(TypeRegistry& types) {
  VehicleController::registerType(types);
  DriverControlPanel::registerType(types);
  VehicleCamera::registerType(types);
  ReplayRecorder::registerType(types);
  DashboardButton::registerType(types);
  IndicatorLamp::registerType(types);
  ConstantMotion::registerType(types);
  VehicleLamps::registerType(types);
  VehicleSounds::registerType(types);
}

}  // namespace curbside::vehicle
