#include "app/driver/way_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/planner/obstacle_map.h"
#include "app/planner/planar_pose.h"

namespace curbside::app::way_rules {

namespace {

constexpr double kLookAhead = 12.0;      // m of the path ahead kept clear
constexpr double kClearance = 2.5;       // m around the path's middle line that something moving may not come within
constexpr double kForesight = 3.0;       // s ahead that a mover's way is foreseen
constexpr double kForesightStep = 0.5;   // s
constexpr double kBlockAhead = 10.0;     // m of the path ahead looked along for something an animation moves
constexpr double kBlockClearance = 0.3;  // m kept from it

struct GroundPoint {
  double x, z;
};

// Where the middle of the body passes over point `index` of the path.
GroundPoint middleAt(const PathFollower& follower, std::size_t index, const DrivenVehicle& vehicle) {
  const PlanarPose& at = follower.points()[index].pose;
  const GroundAxes& axes = follower.axes(index);
  return {at.x + axes.fwdX * vehicle.middle, at.z + axes.fwdZ * vehicle.middle};
}

// The box around some points on the ground. Most movers stay well away from the box around the path ahead, and
// one look at it tells so for all the path's points at once.
struct Bounds {
  double least[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double most[2] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

  void take(const GroundPoint& point) {
    least[0] = std::min(least[0], point.x);
    least[1] = std::min(least[1], point.z);
    most[0] = std::max(most[0], point.x);
    most[1] = std::max(most[1], point.z);
  }

  // Whether (x, z) may lie within `distance` of a point inside. Rounding keeps the order of differences, so a
  // difference to the box's edge that is longer than `distance` says the same of the difference to every point.
  bool within(double x, double z, double distance) const {
    const double reach = distance * (1.0 + 1e-9);
    return x - least[0] >= -reach && x - most[0] <= reach && z - least[1] >= -reach && z - most[1] <= reach;
  }
};

// The points of the path ahead that are kept clear, and the box round their middles: one pass, nothing stored.
struct Ahead {
  std::size_t first, end;
  Bounds middles;
};

Ahead aheadOf(const PathFollower& follower, const DrivenVehicle& vehicle) {
  Ahead ahead{follower.nearest(), follower.nearest(), {}};
  for (; ahead.end < follower.points().size() && follower.distanceTo(ahead.end) < kLookAhead; ++ahead.end) {
    ahead.middles.take(middleAt(follower, ahead.end, vehicle));
  }
  return ahead;
}

// Whether the map of `volumes` could find the vehicle blocked at one of points [first, end) of the path: false when
// the ground its body can cover there (any way it faces) misses every volume's upright bounds by more than a
// millimetre and lies well inside `area`. The map's separating-axis test only ever calls boxes touching that lie far
// closer together, so such a map would find every point clear, and is not worth building.
bool mayBlock(const std::vector<GroundBox>& volumes, const PathFollower& follower, std::size_t first, std::size_t end,
              const GroundBox& area, const VehicleShape& shape) {
  constexpr double kMargin = 1e-3;  // m
  Bounds axles;
  for (std::size_t i = first; i < end; ++i) {
    const PlanarPose& at = follower.points()[i].pose;
    if (!std::isfinite(at.x) || !std::isfinite(at.z)) return true;
    axles.take({at.x, at.z});
  }
  const double side = shape.halfWidth + kBlockClearance;
  const double bodyReach = std::hypot(side, std::max(shape.front, shape.rear) + kBlockClearance) + kMargin;
  // The map keeps the middle of the body, and the circle round its corners, inside the area.
  const double length = (shape.front + shape.rear) / 2.0 + kBlockClearance;
  const double areaReach = std::abs(shape.front - shape.rear) / 2.0 + std::hypot(side, length) + kMargin;
  if (axles.least[0] - areaReach < area.centre.x - area.halfX ||
      axles.most[0] + areaReach > area.centre.x + area.halfX ||
      axles.least[1] - areaReach < area.centre.z - area.halfZ ||
      axles.most[1] + areaReach > area.centre.z + area.halfZ) {
    return true;
  }
  for (const GroundBox& volume : volumes) {
    const double cos = std::abs(std::cos(volume.centre.yaw));
    const double sin = std::abs(std::sin(volume.centre.yaw));
    const double reachX = volume.halfX * cos + volume.halfZ * sin + bodyReach;
    const double reachZ = volume.halfX * sin + volume.halfZ * cos + bodyReach;
    if (!(volume.centre.x + reachX < axles.least[0] || volume.centre.x - reachX > axles.most[0] ||
          volume.centre.z + reachZ < axles.least[1] || volume.centre.z - reachZ > axles.most[1])) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<Zone> inDrivingOrder(std::vector<Zone> shown, const std::set<std::string>& passed, double x, double z) {
  std::erase_if(shown, [&](const Zone& zone) { return passed.contains(zone.path); });
  std::vector<Zone> ordered;
  while (!shown.empty()) {
    const auto nearest = std::min_element(shown.begin(), shown.end(), [&](const Zone& a, const Zone& b) {
      return std::hypot(a.centre.x - x, a.centre.z - z) < std::hypot(b.centre.x - x, b.centre.z - z);
    });
    x = nearest->centre.x;
    z = nearest->centre.z;
    ordered.push_back(*nearest);
    shown.erase(nearest);
  }
  return ordered;
}

std::vector<Zone> before(std::vector<Zone> ordered, double x, double z, double stopX, double stopZ) {
  const auto taken = std::find_if(ordered.begin(), ordered.end(), [&](const Zone& zone) {
    const bool stopFirst = std::hypot(stopX - x, stopZ - z) < std::hypot(zone.centre.x - x, zone.centre.z - z);
    x = zone.centre.x;
    z = zone.centre.z;
    return stopFirst;
  });
  ordered.erase(taken, ordered.end());
  return ordered;
}

std::optional<vehicle::IndicatorState> indicatorFor(Zone::Kind kind) {
  switch (kind) {
    case Zone::Kind::Left:
      return vehicle::IndicatorState::Left;
    case Zone::Kind::Right:
      return vehicle::IndicatorState::Right;
    case Zone::Kind::Stop:
      return vehicle::IndicatorState::All;
    default:
      return std::nullopt;
  }
}

const char* controlFor(vehicle::IndicatorState state) {
  switch (state) {
    case vehicle::IndicatorState::Left:
      return "indicatorLeft";
    case vehicle::IndicatorState::Right:
      return "indicatorRight";
    default:
      return "hazard";
  }
}

bool mustGiveWay(const std::vector<Mover>& movers, const PathFollower& follower, const DrivenVehicle& vehicle) {
  if (movers.empty()) return false;
  const Ahead ahead = aheadOf(follower, vehicle);
  for (const Mover& mover : movers) {
    for (double t = 0.0; t <= kForesight; t += kForesightStep) {
      const double x = mover.x + mover.velocityX * t;
      const double z = mover.z + mover.velocityZ * t;
      if (!ahead.middles.within(x, z, kClearance)) continue;
      for (std::size_t i = ahead.first; i < ahead.end; ++i) {
        const GroundPoint middle = middleAt(follower, i, vehicle);
        if (shorterThan(x - middle.x, z - middle.z, kClearance)) return true;
      }
    }
  }
  return false;
}

std::optional<double> distanceToBlock(const std::vector<GroundBox>& volumes, const PathFollower& follower,
                                      const DrivenVehicle& vehicle) {
  if (volumes.empty()) return std::nullopt;
  const std::vector<PathPoint>& points = follower.points();
  const PlanarPose& at = points[follower.nearest()].pose;
  // Ground wide enough that only the volumes can block the vehicle on this stretch of path.
  const double reach = kBlockAhead + vehicle.shape.front + vehicle.shape.rear + 10.0;
  const GroundBox area{{at.x, at.z, 0.0}, reach, reach};
  std::size_t end = follower.nearest();
  while (end < points.size() && follower.distanceTo(end) < kBlockAhead) ++end;
  // Most frames nothing an animation moves is anywhere near the stretch ahead.
  if (!mayBlock(volumes, follower, follower.nearest(), end, area, vehicle.shape)) return std::nullopt;
  const ObstacleMap map(volumes, area, vehicle.shape, kBlockClearance);
  for (std::size_t i = follower.nearest(); i < end; ++i) {
    if (map.blocked(points[i].pose, follower.axes(i))) return std::max(follower.distanceTo(i), 0.0);
  }
  return std::nullopt;
}

}  // namespace curbside::app::way_rules
