#pragma once

#include <cstddef>

#include "app/driver/visible_level.h"
#include "app/planner/parking_planner.h"

namespace curbside {
class Engine;
}

namespace curbside::vehicle {
class VehicleController;
}

namespace curbside::app {

struct BayPlan {
  Plan plan;
  double seconds = 0.0;  // the machine's time of every try
  std::size_t tries = 0;
};

// Plans how `vehicle` (seen as `driven`) gets from where it stands into `bay`, facing either way along it, around
// everything the level shows. It keeps the roomiest clearance from obstacles that still finds a way.
BayPlan planIntoBay(Engine& engine, const vehicle::VehicleController& vehicle, const DrivenVehicle& driven,
                    const Bay& bay);

}  // namespace curbside::app
