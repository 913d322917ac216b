#pragma once

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::vehicle {

// What a dashboard button does to the active player vehicle. The values are those scene data uses.
enum class DashboardAction {
  IndicatorLeft = 0,   // left indicator on, or off when it is on
  IndicatorRight = 1,  // right indicator on, or off when it is on
  Hazard = 2,          // hazard lights on, or off when they are on
  Lights = 3,          // lights on or off
  GearUp = 4,
  GearDown = 5,
  Record = 6,  // the vehicle's replay recorder starts or stops recording
  Replay = 7,  // the vehicle's replay recorder starts or stops its replay
};

// A button of the dashboard; its click calls press(). Without an active player vehicle it writes a console line
// and does nothing.
class DashboardButton : public Behaviour {
 public:
  DashboardAction action = DashboardAction::IndicatorLeft;

  void press();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::vehicle
