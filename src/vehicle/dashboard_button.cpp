/*
 * Turns a click into one command on the vehicle the player is driving at that moment. press()
 * looks the vehicle up anew each time, so a button keeps no reference to it. The action then picks
 * the route: indicators are changed here, lights and gears are passed to the vehicle, and
 * recording goes to a component on the vehicle's object.
 */
#include "vehicle/dashboard_button.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "vehicle/replay_recorder.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::vehicle {

namespace {

// A different state replaces the current one outright: with All set, pressing Left gives Left, and
// pressing Left again gives Off.
void toggleIndicator(VehicleController& vehicle, IndicatorState state) {
  vehicle.indicatorState = vehicle.indicatorState == state ? IndicatorState::Off : state;
}

}  // namespace

void DashboardButton::press() {
  VehicleController* vehicle = VehicleSystem::of(engine()).activePlayerVehicle();
  if (!vehicle) {
    engine().log().info("dashboard button '" + object().name() + "': no active player vehicle");
    return;
  }
  // May be null, which matters to the Record and Replay cases alone, so the check waits until
  // there.
  ReplayRecorder* recorder = vehicle->object().getComponent<ReplayRecorder>();
  switch (action) {
    case DashboardAction::IndicatorLeft:
      return toggleIndicator(*vehicle, IndicatorState::Left);
    case DashboardAction::IndicatorRight:
      return toggleIndicator(*vehicle, IndicatorState::Right);
    case DashboardAction::Hazard:
      return toggleIndicator(*vehicle, IndicatorState::All);
    case DashboardAction::Lights:
      return vehicle->toggleLights();
    case DashboardAction::GearUp:
      return vehicle->gearUp();
    case DashboardAction::GearDown:
      return vehicle->gearDown();
    case DashboardAction::Record:
    case DashboardAction::Replay:
      if (!recorder) {
        engine().log().info("dashboard button '" + object().name() + "': the player vehicle has no replay recorder");
      } else if (action == DashboardAction::Record) {
        recorder->toggleRecording();
      } else {
        recorder->toggleReplay();
      }
      return;
  }
}

void DashboardButton::registerType(TypeRegistry& types) {
  types.add<DashboardButton>("DashboardButton")
      .field("action", &DashboardButton::action)
      .operation("press", &DashboardButton::press);
}

}  // namespace curbside::vehicle
