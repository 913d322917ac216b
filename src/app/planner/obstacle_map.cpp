#include "app/planner/obstacle_map.h"

#include <algorithm>
#include <cmath>

namespace curbside::app {

namespace {

constexpr double kLargestBox = 2000.0;   // m of half extent; a larger box is cut down to it, still covering the area
constexpr double kLargestArea = 2000.0;  // m across
constexpr int kMostCells = 512;          // per side

bool sane(const GroundBox& box) {
  const double values[] = {box.centre.x, box.centre.z, box.centre.yaw, box.halfX, box.halfZ};
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return box.halfX >= 0.0 && box.halfZ >= 0.0 && std::abs(box.centre.x) < kLargestArea &&
         std::abs(box.centre.z) < kLargestArea;
}

// Half the length of `box` seen along the unit direction (dx, dz).
double reach(const GroundBox& box, const GroundAxes& axes, double dx, double dz) {
  return box.halfX * std::abs(axes.sideX * dx + axes.sideZ * dz) +
         box.halfZ * std::abs(axes.fwdX * dx + axes.fwdZ * dz);
}

// Whether (x, z) lies within `distance` of the box.
bool withinOfBox(const GroundBox& box, const GroundAxes& axes, double x, double z, double distance) {
  const double dx = x - box.centre.x;
  const double dz = z - box.centre.z;
  const double alongSide = std::max(std::abs(dx * axes.sideX + dz * axes.sideZ) - box.halfX, 0.0);
  const double alongFwd = std::max(std::abs(dx * axes.fwdX + dz * axes.fwdZ) - box.halfZ, 0.0);
  return notLongerThan(alongSide, alongFwd, distance);
}

double boundingRadius(const GroundBox& box) { return std::hypot(box.halfX, box.halfZ); }

}  // namespace

ObstacleMap::BoxAxes ObstacleMap::BoxAxes::of(const GroundBox& box) { return of(box, GroundAxes::of(box.centre.yaw)); }

ObstacleMap::BoxAxes ObstacleMap::BoxAxes::of(const GroundBox& box, const GroundAxes& axes) {
  return {axes, reach(box, axes, axes.sideX, axes.sideZ), reach(box, axes, axes.fwdX, axes.fwdZ)};
}

// Separating axes: two rectangles overlap unless one of their four edge directions parts them. Along a box's own
// axes its reach is known already.
bool ObstacleMap::overlap(const GroundBox& a, const BoxAxes& axesA, const GroundBox& b, const BoxAxes& axesB) {
  const double dx = b.centre.x - a.centre.x;
  const double dz = b.centre.z - a.centre.z;
  const GroundAxes& alongA = axesA.axes;
  const GroundAxes& alongB = axesB.axes;
  const auto parts = [&](double directionX, double directionZ, double reachA, double reachB) {
    return std::abs(dx * directionX + dz * directionZ) > reachA + reachB;
  };
  return !parts(alongA.sideX, alongA.sideZ, axesA.sideReach, reach(b, alongB, alongA.sideX, alongA.sideZ)) &&
         !parts(alongA.fwdX, alongA.fwdZ, axesA.fwdReach, reach(b, alongB, alongA.fwdX, alongA.fwdZ)) &&
         !parts(alongB.sideX, alongB.sideZ, reach(a, alongA, alongB.sideX, alongB.sideZ), axesB.sideReach) &&
         !parts(alongB.fwdX, alongB.fwdZ, reach(a, alongA, alongB.fwdX, alongB.fwdZ), axesB.fwdReach);
}

ObstacleMap::ObstacleMap(std::vector<GroundBox> obstacles, const GroundBox& area, const VehicleShape& shape,
                         double clearance, std::vector<GroundBox> laneEdges)
    : area_(area), shape_(shape), clearance_(clearance) {
  for (std::vector<GroundBox>* boxes : {&obstacles, &laneEdges}) {
    std::erase_if(*boxes, [](const GroundBox& box) { return !sane(box); });
    for (GroundBox& box : *boxes) {
      box.halfX = std::min(box.halfX, kLargestBox);
      box.halfZ = std::min(box.halfZ, kLargestBox);
    }
  }
  solid_ = obstacles.size();
  obstacles_ = std::move(obstacles);
  obstacles_.insert(obstacles_.end(), laneEdges.begin(), laneEdges.end());
  for (const GroundBox& box : obstacles_) axes_.push_back(BoxAxes::of(box));
  area_.centre.yaw = 0.0;
  if (!sane(area_)) area_ = {{}, 0.0, 0.0};
  area_.halfX = std::min(area_.halfX, kLargestArea / 2.0);
  area_.halfZ = std::min(area_.halfZ, kLargestArea / 2.0);
  const double largestSide = 2.0 * std::max(area_.halfX, area_.halfZ);
  cellSize_ = std::max(cellSize_, largestSide / kMostCells);
  columns_ = std::max(1, static_cast<int>(std::ceil(2.0 * area_.halfX / cellSize_)));
  rows_ = std::max(1, static_cast<int>(std::ceil(2.0 * area_.halfZ / cellSize_)));
  cells_.assign(static_cast<std::size_t>(columns_ * rows_), {});
  // Each box goes into the cells its upright bounding box covers, a millimetre wider all round: a question is asked
  // of the cells round a circle that holds the vehicle's body (and its wheelbase) or a point's reach, so a box that
  // the question could find touching lies well inside the cells it is registered in, rounding and all.
  constexpr double kRegisterMargin = 1e-3;  // m
  for (std::uint32_t i = 0; i < obstacles_.size(); ++i) {
    const GroundBox& box = obstacles_[i];
    const GroundAxes& own = axes_[i].axes;
    const double reachX = reach(box, own, 1.0, 0.0) + kRegisterMargin;
    const double reachZ = reach(box, own, 0.0, 1.0) + kRegisterMargin;
    const Span columns = columnsAround(box.centre.x, reachX);
    const Span rows = rowsAround(box.centre.z, reachZ);
    registered_.push_back({columns, rows});
    for (int r = rows.first; r <= rows.last; ++r) {
      for (int c = columns.first; c <= columns.last; ++c) cells_[cellIndex(c, r)].push_back(i);
    }
  }
}

ObstacleMap::Span ObstacleMap::columnsAround(double x, double radius) const {
  const double left = area_.centre.x - area_.halfX;
  const auto column = [&](double at) {
    return std::clamp(static_cast<int>(std::floor((at - left) / cellSize_)), 0, columns_ - 1);
  };
  return {column(x - radius), column(x + radius)};
}

ObstacleMap::Span ObstacleMap::rowsAround(double z, double radius) const {
  const double bottom = area_.centre.z - area_.halfZ;
  const auto row = [&](double at) {
    return std::clamp(static_cast<int>(std::floor((at - bottom) / cellSize_)), 0, rows_ - 1);
  };
  return {row(z - radius), row(z + radius)};
}

template <class Test>
bool ObstacleMap::anyIn(Span columns, Span rows, Test&& test) const {
  for (int r = rows.first; r <= rows.last; ++r) {
    for (int c = columns.first; c <= columns.last; ++c) {
      for (std::uint32_t i : cells_[cellIndex(c, r)]) {
        const Cells& in = registered_[i];
        if (c != std::max(in.columns.first, columns.first) || r != std::max(in.rows.first, rows.first)) continue;
        if (test(obstacles_[i], axes_[i], i < solid_)) return true;
      }
    }
  }
  return false;
}

bool ObstacleMap::blocked(const PlanarPose& pose) const {
  const GroundAxes axes = GroundAxes::of(pose.yaw);
  const double sin = axes.fwdX;
  const double cos = axes.fwdZ;
  const double middle = (shape_.front - shape_.rear) / 2.0;
  const GroundBox body{{pose.x + sin * middle, pose.z + cos * middle, pose.yaw},
                       shape_.halfWidth + clearance_,
                       (shape_.front + shape_.rear) / 2.0 + clearance_};
  const double axles = shape_.wheelbase / 2.0;
  const GroundBox wheelbase{{pose.x + sin * axles, pose.z + cos * axles, pose.yaw}, body.halfX, axles};
  const double radius = boundingRadius(body);
  if (std::abs(body.centre.x - area_.centre.x) + radius > area_.halfX ||
      std::abs(body.centre.z - area_.centre.z) + radius > area_.halfZ) {
    return true;
  }
  const BoxAxes bodyAxes = BoxAxes::of(body, axes);
  const BoxAxes wheelbaseAxes = BoxAxes::of(wheelbase, axes);
  return anyIn(columnsAround(body.centre.x, radius), rowsAround(body.centre.z, radius),
               [&](const GroundBox& box, const BoxAxes& boxAxes, bool solid) {
                 return solid ? overlap(body, bodyAxes, box, boxAxes) : overlap(wheelbase, wheelbaseAxes, box, boxAxes);
               });
}

bool ObstacleMap::near(double x, double z, double distance) const {
  return near(x, z, distance, columnsAround(x, distance), rowsAround(z, distance));
}

bool ObstacleMap::near(double x, double z, double distance, Span columns, Span rows) const {
  if (std::abs(x - area_.centre.x) > area_.halfX || std::abs(z - area_.centre.z) > area_.halfZ) return true;
  return anyIn(columns, rows, [&](const GroundBox& box, const BoxAxes& axes, bool) {
    return withinOfBox(box, axes.axes, x, z, distance);
  });
}

}  // namespace curbside::app
