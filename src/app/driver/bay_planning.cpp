#include "app/driver/bay_planning.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/planner/obstacle_map.h"

namespace curbside::app {

namespace {

constexpr double kAreaMargin = 25.0;                 // m of ground around the vehicle and the bay a plan may use
constexpr double kClearances[] = {0.3, 0.15, 0.05};  // m kept from everything, tried in turn

}  // namespace

BayPlan planIntoBay(Engine& engine, const vehicle::VehicleController& vehicle, const DrivenVehicle& driven,
                    const Bay& bay) {
  const PlanarPose start = driven.pose(vehicle);
  const std::vector<PlanarPose> goals = {driven.centredOn(bay.centre.x, bay.centre.z, bay.centre.yaw),
                                         driven.centredOn(bay.centre.x, bay.centre.z, bay.centre.yaw + M_PI)};
  const std::vector<GroundBox> obstacles = visible_level::obstacles(engine, vehicle);
  const double left = std::min(start.x, bay.centre.x) - kAreaMargin;
  const double right = std::max(start.x, bay.centre.x) + kAreaMargin;
  const double back = std::min(start.z, bay.centre.z) - kAreaMargin;
  const double front = std::max(start.z, bay.centre.z) + kAreaMargin;
  const GroundBox area{{(left + right) / 2.0, (back + front) / 2.0, 0.0}, (right - left) / 2.0, (front - back) / 2.0};
  BayPlan result;
  for (const double clearance : kClearances) {
    const ObstacleMap map(obstacles, area, driven.shape, clearance);
    result.plan = ParkingPlanner(map).plan(start, goals);
    result.seconds += result.plan.seconds;
    ++result.tries;
    if (result.plan.found) break;
  }
  return result;
}

}  // namespace curbside::app
