#include "app/driver/bay_planning.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/planner/lane_edges.h"
#include "app/planner/obstacle_map.h"

namespace curbside::app {

namespace {

constexpr double kAreaMargin = 25.0;                 // m of ground around a leg's ends that the leg may use
constexpr double kClearances[] = {0.3, 0.15, 0.05};  // m kept from everything, tried in turn
constexpr int kZoneHeadings = 8;                     // ways a zone may be crossed in
constexpr double kZoneInside = 1.5;                  // m inside a zone's edges that the rear axle crosses it
// Plans turn no tighter than this share of the tightest turn, so that the driver keeps some lock in hand to come
// back onto the path when the vehicle runs wide (its tyres slip, its steering takes time to wind on).
constexpr double kPlannedTurnShare = 0.85;

VehicleShape plannedShape(VehicleShape shape) {
  shape.steeringLock = std::atan(kPlannedTurnShare * std::tan(shape.steeringLock));
  return shape;
}

// Where a leg from `from` goes through `zone`: the point of its area nearest `from`, kZoneInside within its edges
// (on its middle line where it is narrower). A turn zone covers the whole junction, and its middle is where the
// lanes of a right turn never pass. A stop point is parked in: its middle.
std::pair<double, double> throughPoint(const Zone& zone, const PlanarPose& from) {
  if (zone.kind == Zone::Kind::Stop) return {zone.centre.x, zone.centre.z};
  const double s = std::sin(zone.centre.yaw);
  const double c = std::cos(zone.centre.yaw);
  const double dx = from.x - zone.centre.x;
  const double dz = from.z - zone.centre.z;
  const double across = std::clamp(dx * c - dz * s, -std::max(zone.halfWidth - kZoneInside, 0.0),
                                   std::max(zone.halfWidth - kZoneInside, 0.0));
  const double along = std::clamp(dx * s + dz * c, -std::max(zone.halfLength - kZoneInside, 0.0),
                                  std::max(zone.halfLength - kZoneInside, 0.0));
  return {zone.centre.x + across * c + along * s, zone.centre.z - across * s + along * c};
}

GroundBox areaAround(const PlanarPose& a, const PlanarPose& b) {
  const double left = std::min(a.x, b.x) - kAreaMargin;
  const double right = std::max(a.x, b.x) + kAreaMargin;
  const double back = std::min(a.z, b.z) - kAreaMargin;
  const double front = std::max(a.z, b.z) + kAreaMargin;
  return {{(left + right) / 2.0, (back + front) / 2.0, 0.0}, (right - left) / 2.0, (front - back) / 2.0};
}

// What a leg is planned around: the solid volumes, and the lane edges along the rows of cones.
struct Surroundings {
  std::vector<GroundBox> obstacles;
  std::vector<GroundBox> laneEdges;
};

// One leg, appended to `result`; false when no clearance finds it.
bool planLeg(const Surroundings& around, const VehicleShape& shape, const PlanarPose& start,
             const std::vector<PlanarPose>& goals, BayPlan& result) {
  for (const double clearance : kClearances) {
    const ObstacleMap map(around.obstacles, areaAround(start, goals.front()), shape, clearance, around.laneEdges);
    Plan leg = ParkingPlanner(map).plan(start, goals);
    result.seconds += leg.seconds;
    ++result.tries;
    if (!leg.found) {
      result.plan.nearest = leg.nearest;
      continue;
    }
    auto& points = result.plan.points;
    points.insert(points.end(), leg.points.begin() + (points.empty() ? 0 : 1), leg.points.end());
    result.plan.nearest = leg.nearest;
    result.plan.explored += leg.explored;
    return true;
  }
  return false;
}

}  // namespace

BayPlan planIntoBay(Engine& engine, const vehicle::VehicleController& vehicle, const DrivenVehicle& driven,
                    const Bay& bay, const std::vector<Zone>& zones) {
  Surroundings around{visible_level::obstacles(engine, vehicle), {}};
  around.laneEdges = laneEdgesOf(around.obstacles);
  const VehicleShape shape = plannedShape(driven.shape);
  BayPlan result;
  PlanarPose from = driven.pose(vehicle);
  for (const Zone& zone : zones) {
    const auto [x, z] = throughPoint(zone, from);
    std::vector<PlanarPose> headings;
    for (int i = 0; i < kZoneHeadings; ++i) headings.push_back({x, z, i * 2.0 * M_PI / kZoneHeadings});
    if (!planLeg(around, shape, from, headings, result)) return result;
    result.throughZones.push_back(result.plan.points.size() - 1);
    from = result.plan.points.back().pose;
  }
  const std::vector<PlanarPose> goals = {driven.centredOn(bay.centre.x, bay.centre.z, bay.centre.yaw),
                                         driven.centredOn(bay.centre.x, bay.centre.z, bay.centre.yaw + M_PI)};
  result.plan.found = planLeg(around, shape, from, goals, result);
  result.plan.seconds = result.seconds;
  return result;
}

}  // namespace curbside::app
