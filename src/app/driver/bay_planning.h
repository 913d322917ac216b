#pragma once

#include <cstddef>
#include <vector>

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
  Plan plan;                              // the whole way; nearest: where the failing leg came closest
  std::vector<std::size_t> throughZones;  // per zone passed, the index of the path point where it crosses it
  double seconds = 0.0;                   // the machine's time of every try
  std::size_t tries = 0;
};

// Plans how `vehicle` (seen as `driven`) gets from where it stands through `zones` in their order (its rear axle
// through each zone's area, facing whichever way suits) and into `bay`, facing either way along it, around everything
// the level shows. Each leg keeps the roomiest clearance from obstacles that still finds a way.
BayPlan planIntoBay(Engine& engine, const vehicle::VehicleController& vehicle, const DrivenVehicle& driven,
                    const Bay& bay, const std::vector<Zone>& zones = {});

}  // namespace curbside::app
