/*
 * Sorts the boxes on the ground into a grid of cells and answers whether a vehicle pose or a point
 * touches one of them or leaves the area. The constructor drops or trims the boxes, puts the solid
 * ones before the lane edges and packs the cells' lists into one array, which the questions only
 * read. A pose goes through placed() and the area check to anyIn(), which hands the boxes listed
 * near it to touches(): bounds first, then separating axes. nearby() walks the cells once and
 * keeps what it finds, so the poses round one spot are tested without the grid.
 */
#include "app/planner/obstacle_map.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace curbside::app {

namespace {

constexpr double kLargestBox = 2000.0;   // m of half extent; a larger box is cut down to it, still covering the area
// Also how far from the origin, along either axis, a box's or the area's centre may lie before
// sane() turns it down.
constexpr double kLargestArea = 2000.0;  // m across
constexpr int kMostCells = 512;          // per side
// m added all round a box's upright bounds, on both sides of a question. The separating-axis test with a rounding
// error d on each axis only ever calls boxes touching that lie within ~3d of each other (d < 1e-11 m here), so a
// box whose bounds miss the bounds of what is asked about cannot touch it, rounding and all.
constexpr double kBoundsMargin = 1e-3;

// Finiteness is asked separately because an infinite half extent would pass the comparison with
// zero. Half extents of exactly zero are accepted.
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
  // The absolute values pick the corner that lies farthest along the direction. Half extents of 1
  // and 2 at a yaw of 45 degrees reach 0.707 * 1 + 0.707 * 2 = 2.12 m along x.
  return box.halfX * std::abs(axes.sideX * dx + axes.sideZ * dz) +
         box.halfZ * std::abs(axes.fwdX * dx + axes.fwdZ * dz);
}

// Whether (x, z) lies within `distance` of the box.
bool withinOfBox(const GroundBox& box, const GroundAxes& axes, double x, double z, double distance) {
  const double dx = x - box.centre.x;
  const double dz = z - box.centre.z;
  // What is left along each axis beyond the box's side, and zero between its sides. With half
  // extents 1 and 2, a point 4 m sideways and 6 m forward leaves 3 and 4: it is 5 m from the
  // corner.
  const double alongSide = std::max(std::abs(dx * axes.sideX + dz * axes.sideZ) - box.halfX, 0.0);
  const double alongFwd = std::max(std::abs(dx * axes.fwdX + dz * axes.fwdZ) - box.halfZ, 0.0);
  return notLongerThan(alongSide, alongFwd, distance);
}

}  // namespace

ObstacleMap::BoxAxes ObstacleMap::BoxAxes::of(const GroundBox& box) { return of(box, GroundAxes::of(box.centre.yaw)); }

ObstacleMap::BoxAxes ObstacleMap::BoxAxes::of(const GroundBox& box, const GroundAxes& axes) {
  // Measured with reach() rather than copied from halfX and halfZ, so that overlap() compares
  // figures worked out the same way for both boxes, rounding included.
  return {axes, reach(box, axes, axes.sideX, axes.sideZ), reach(box, axes, axes.fwdX, axes.fwdZ)};
}

ObstacleMap::Bounds ObstacleMap::Bounds::around(const GroundBox& box, const GroundAxes& axes) {
  const double reachX = reach(box, axes, 1.0, 0.0) + kBoundsMargin;
  const double reachZ = reach(box, axes, 0.0, 1.0) + kBoundsMargin;
  return {box.centre.x - reachX, box.centre.x + reachX, box.centre.z - reachZ, box.centre.z + reachZ};
}

// Separating axes: two rectangles overlap unless one of their four edge directions parts them. Along a box's own
// axes its reach is known already.
bool ObstacleMap::overlap(const GroundBox& a, const BoxAxes& axesA, const GroundBox& b, const BoxAxes& axesB) {
  const double dx = b.centre.x - a.centre.x;
  const double dz = b.centre.z - a.centre.z;
  const GroundAxes& alongA = axesA.axes;
  const GroundAxes& alongB = axesB.axes;
  const auto parts = [&](double directionX, double directionZ, double reachA, double reachB) {
    // Strictly greater, so boxes that just touch overlap: with reaches of 1 and 1 and centres 2 m
    // apart nothing parts them.
    return std::abs(dx * directionX + dz * directionZ) > reachA + reachB;
  };
  return !parts(alongA.sideX, alongA.sideZ, axesA.sideReach, reach(b, alongB, alongA.sideX, alongA.sideZ)) &&
         !parts(alongA.fwdX, alongA.fwdZ, axesA.fwdReach, reach(b, alongB, alongA.fwdX, alongA.fwdZ)) &&
         !parts(alongB.sideX, alongB.sideZ, reach(a, alongA, alongB.sideX, alongB.sideZ), axesB.sideReach) &&
         !parts(alongB.fwdX, alongB.fwdZ, reach(a, alongA, alongB.fwdX, alongB.fwdZ), axesB.fwdReach);
}

// bodyRadius_ is half the diagonal of the body with its clearance: half width 0.9, front 3.7, rear
// 0.9 and clearance 0.1 give hypot(1.0, 2.4) = 2.6 m. The wheelbase has its own place in
// vehicleReach_ because its rectangle would stick out of a body whose front is shorter.
ObstacleMap::ObstacleMap(std::vector<GroundBox> obstacles, const GroundBox& area, const VehicleShape& shape,
                         double clearance, std::vector<GroundBox> laneEdges)
    : area_(area),
      shape_(shape),
      clearance_(clearance),
      bodyRadius_(std::hypot(shape.halfWidth + clearance, (shape.front + shape.rear) / 2.0 + clearance)),
      vehicleReach_(std::hypot(shape.halfWidth + clearance,
                               std::max({shape.front + clearance, shape.rear + clearance, shape.wheelbase}))) {
  for (std::vector<GroundBox>* boxes : {&obstacles, &laneEdges}) {
    std::erase_if(*boxes, [](const GroundBox& box) { return !sane(box); });
    for (GroundBox& box : *boxes) {
      box.halfX = std::min(box.halfX, kLargestBox);
      box.halfZ = std::min(box.halfZ, kLargestBox);
    }
  }
  // Counted after the unusable boxes are gone and before the lane edges are appended: from here on
  // an index below solid_ means a solid box, and touches() and overlaps() choose the vehicle's
  // rectangle by it.
  solid_ = obstacles.size();
  obstacles_ = std::move(obstacles);
  obstacles_.insert(obstacles_.end(), laneEdges.begin(), laneEdges.end());
  for (const GroundBox& box : obstacles_) axes_.push_back(BoxAxes::of(box));
  // Cleared before sane() looks at it, so that a yaw that is not finite does not cost the whole
  // area.
  area_.centre.yaw = 0.0;
  if (!sane(area_)) area_ = {{}, 0.0, 0.0};
  area_.halfX = std::min(area_.halfX, kLargestArea / 2.0);
  area_.halfZ = std::min(area_.halfZ, kLargestArea / 2.0);
  const double largestSide = 2.0 * std::max(area_.halfX, area_.halfZ);
  // Cells grow only when 2 m ones would exceed kMostCells on the longer side: 300 m keeps 2 m
  // cells, 150 of them, while 1600 m gets cells of 1600 / 512 = 3.125 m.
  cellSize_ = std::max(cellSize_, largestSide / kMostCells);
  // At least one cell even for an area without extent, or column() and row() would clamp to an
  // empty range.
  columns_ = std::max(1, static_cast<int>(std::ceil(2.0 * area_.halfX / cellSize_)));
  rows_ = std::max(1, static_cast<int>(std::ceil(2.0 * area_.halfZ / cellSize_)));
  // Each box is listed in the cells its upright bounds cover: a question looks in the cells its own bounds cover,
  // so a box that it could find touching is listed in one of them.
  const std::size_t cellCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  std::vector<Listed> boxes;
  for (std::uint32_t i = 0; i < obstacles_.size(); ++i) {
    const Bounds bounds = Bounds::around(obstacles_[i], axes_[i].axes);
    boxes.push_back({bounds, column(bounds.left), row(bounds.back), i});
  }
  // Each count goes one place past its cell, so the running sum below turns counts into starts:
  // cells with 2, 0 and 3 boxes give 0, 2, 0, 3 and then 0, 2, 2, 5. The last value is the length
  // of listed_.
  cellStarts_.assign(cellCount + 1, 0);
  const auto forEachCell = [&](const Listed& box, auto&& visit) {
    const int lastColumn = column(box.bounds.right);
    const int lastRow = row(box.bounds.front);
    for (int r = box.firstRow; r <= lastRow; ++r) {
      for (int c = box.firstColumn; c <= lastColumn; ++c) visit(cellIndex(c, r));
    }
  };
  for (const Listed& box : boxes) forEachCell(box, [&](std::size_t cell) { ++cellStarts_[cell + 1]; });
  for (std::size_t cell = 0; cell < cellCount; ++cell) cellStarts_[cell + 1] += cellStarts_[cell];
  listed_.resize(cellStarts_.back());
  // The next free place in each cell's list, kept apart because cellStarts_ must stay as it is.
  // This pass has to visit the same cells as the counting pass, or lists would run into each
  // other.
  std::vector<std::uint32_t> filled(cellStarts_.begin(), cellStarts_.end() - 1);
  for (const Listed& box : boxes) forEachCell(box, [&](std::size_t cell) { listed_[filled[cell]++] = box; });
}

int ObstacleMap::column(double x) const {
  // Whatever lies beyond the grid falls into its border cells, for boxes and questions alike, so
  // boxes outside the area are still found. With the left edge at -10 and 2 m cells, x = -3.5
  // gives 3 and x = -14 gives -2, clamped to 0.
  return std::clamp(static_cast<int>(std::floor((x - (area_.centre.x - area_.halfX)) / cellSize_)), 0, columns_ - 1);
}

int ObstacleMap::row(double z) const {
  return std::clamp(static_cast<int>(std::floor((z - (area_.centre.z - area_.halfZ)) / cellSize_)), 0, rows_ - 1);
}

ObstacleMap::Span ObstacleMap::columnsAround(double x, double radius) const {
  return {column(x - radius), column(x + radius)};
}

ObstacleMap::Span ObstacleMap::rowsAround(double z, double radius) const { return {row(z - radius), row(z + radius)}; }

template <class Test>
bool ObstacleMap::anyIn(Span columns, Span rows, Test&& test) const {
  for (int r = rows.first; r <= rows.last; ++r) {
    for (int c = columns.first; c <= columns.last; ++c) {
      const std::size_t cell = cellIndex(c, r);
      for (std::uint32_t at = cellStarts_[cell]; at < cellStarts_[cell + 1]; ++at) {
        const Listed& listed = listed_[at];
        // Picks the first cell that the box and the search have in common, with no record of boxes
        // seen. A box listed from column 3 on, searched for in columns 5 to 8, is tested in column
        // 5 only. It relies on firstColumn and firstRow being the cells where the listing began.
        if (c != std::max(listed.firstColumn, columns.first) || r != std::max(listed.firstRow, rows.first)) continue;
        if (test(listed)) return true;
      }
    }
  }
  return false;
}

// The result refers to `axes` instead of copying it, so the caller's must outlive it.
ObstacleMap::Placed ObstacleMap::placed(const PlanarPose& pose, const GroundAxes& axes) const {
  const double sin = axes.fwdX;
  const double cos = axes.fwdZ;
  // From the rear axle forward to the middle of the body: front 3.7 and rear 0.9 give 1.4 m.
  const double middle = (shape_.front - shape_.rear) / 2.0;
  const GroundBox body{{pose.x + sin * middle, pose.z + cos * middle, pose.yaw},
                       shape_.halfWidth + clearance_,
                       (shape_.front + shape_.rear) / 2.0 + clearance_};
  const double axles = shape_.wheelbase / 2.0;
  // Runs from axle to axle, with the clearance at its sides but not at its ends.
  const GroundBox wheelbase{{pose.x + sin * axles, pose.z + cos * axles, pose.yaw}, body.halfX, axles};
  return {body, wheelbase, axes, Bounds::around(body, axes), Bounds::around(wheelbase, axes), {}, {}};
}

ObstacleMap::Bounds ObstacleMap::Placed::bounds() const {
  return {std::min(bodyBounds.left, wheelbaseBounds.left), std::max(bodyBounds.right, wheelbaseBounds.right),
          std::min(bodyBounds.back, wheelbaseBounds.back), std::max(bodyBounds.front, wheelbaseBounds.front)};
}

bool ObstacleMap::leavesArea(const Placed& vehicle) const {
  // The body counts as a circle here, so yaw plays no part: with a radius of 2.6 m its middle must
  // stay 2.6 m inside each edge, even when the vehicle stands parallel to it.
  return std::abs(vehicle.body.centre.x - area_.centre.x) + bodyRadius_ > area_.halfX ||
         std::abs(vehicle.body.centre.z - area_.centre.z) + bodyRadius_ > area_.halfZ;
}

bool ObstacleMap::overlaps(const Placed& vehicle, const Listed& listed) const {
  const GroundBox& box = obstacles_[listed.obstacle];
  const BoxAxes& boxAxes = axes_[listed.obstacle];
  if (listed.obstacle < solid_) {
    // Filled in through the const reference at the first box that needs it and reused for the rest
    // of this pose's boxes.
    if (!vehicle.bodyAxes) vehicle.bodyAxes = BoxAxes::of(vehicle.body, vehicle.axes);
    return overlap(vehicle.body, *vehicle.bodyAxes, box, boxAxes);
  }
  if (!vehicle.wheelbaseAxes) vehicle.wheelbaseAxes = BoxAxes::of(vehicle.wheelbase, vehicle.axes);
  return overlap(vehicle.wheelbase, *vehicle.wheelbaseAxes, box, boxAxes);
}

bool ObstacleMap::blocked(const PlanarPose& pose) const { return blocked(pose, GroundAxes::of(pose.yaw)); }

bool ObstacleMap::blocked(const PlanarPose& pose, const GroundAxes& axes) const {
  const Placed vehicle = placed(pose, axes);
  if (leavesArea(vehicle)) return true;
  const Bounds bounds = vehicle.bounds();
  return anyIn({column(bounds.left), column(bounds.right)}, {row(bounds.back), row(bounds.front)},
               [&](const Listed& listed) { return touches(vehicle, listed); });
}

ObstacleMap::Nearby ObstacleMap::nearby(double x, double z, double reach) const {
  // One margin is the one the vehicle's own bounds carry; the other leaves room for rounding. A
  // reach of 1 m and a vehicleReach_ of 4 m gather 5.002 m to each side.
  const double around = reach + vehicleReach_ + 2.0 * kBoundsMargin;
  // Points back to this map and looks boxes up in it by index, so the map must stay in place while
  // the result is used.
  Nearby nearby(*this, {x - around, x + around, z - around, z + around});
  const Bounds& ground = nearby.ground_;
  // Each listed box once; none is the answer, so every cell is looked through.
  anyIn({column(ground.left), column(ground.right)}, {row(ground.back), row(ground.front)}, [&](const Listed& listed) {
    if (ground.meets(listed.bounds)) nearby.gathered_.push_back(listed);
    return false;
  });
  return nearby;
}

bool ObstacleMap::Nearby::blocked(const PlanarPose& pose) const {
  const GroundAxes axes = GroundAxes::of(pose.yaw);
  const Placed vehicle = map_->placed(pose, axes);
  if (map_->leavesArea(vehicle)) return true;
  const Bounds bounds = vehicle.bounds();
  // Never for the poses it was gathered for, but the answer stays the map's whatever the rounding.
  if (bounds.left < ground_.left || bounds.right > ground_.right || bounds.back < ground_.back ||
      bounds.front > ground_.front) {
    // The gathered boxes may not cover this pose, so the grid is asked instead.
    return map_->blocked(pose, axes);
  }
  return std::any_of(gathered_.begin(), gathered_.end(),
                     [&](const Listed& listed) { return map_->touches(vehicle, listed); });
}

bool ObstacleMap::near(double x, double z, double distance) const {
  // The margin is not needed for the cells: a box within `distance` is listed by bounds that carry
  // it already.
  return near(x, z, distance, columnsAround(x, distance), rowsAround(z, distance));
}

bool ObstacleMap::near(double x, double z, double distance, Span columns, Span rows) const {
  if (std::abs(x - area_.centre.x) > area_.halfX || std::abs(z - area_.centre.z) > area_.halfZ) return true;
  const double reach = distance + kBoundsMargin;
  const Bounds around{x - reach, x + reach, z - reach, z + reach};
  // Lane edges are measured just like solid boxes here; solid_ plays no part.
  return anyIn(columns, rows, [&](const Listed& listed) {
    return around.meets(listed.bounds) &&
           withinOfBox(obstacles_[listed.obstacle], axes_[listed.obstacle].axes, x, z, distance);
  });
}

}  // namespace curbside::app
