/*
 * Answers how far a point is from the goal along ground that keeps a clearance from obstacles. The
 * constructor lays a grid over the map's area and queues the goal's cell; the search then spreads
 * outwards in bands of distance, and only as far as at() needs for the cell asked about. Cells are
 * tested against the map when first needed and the answer is kept, so const calls still change
 * shared state.
 */
#include "app/planner/distance_field.h"

#include <algorithm>
#include <cmath>

namespace curbside::app {

namespace {

constexpr double kCell = 0.5;    // m
constexpr int kMostCells = 800;  // per side; a larger area gets larger cells

}  // namespace

// Keeps a pointer to the map, which must outlive the field.
DistanceField::DistanceField(const ObstacleMap& map, double goalX, double goalZ, double clearance)
    : map_(&map), clearance_(clearance) {
  const GroundBox& area = map.area();
  // An area 600 m wide gets cells of 600 / 800 = 0.75 m; up to 400 m they stay at 0.5 m.
  const double cell = std::max(kCell, 2.0 * std::max(area.halfX, area.halfZ) / kMostCells);
  left_ = area.centre.x - area.halfX;
  bottom_ = area.centre.z - area.halfZ;
  columns_ = std::max(1, static_cast<int>(std::ceil(2.0 * area.halfX / cell)));
  rows_ = std::max(1, static_cast<int>(std::ceil(2.0 * area.halfZ / cell)));
  cell_ = cell;
  band_ = cell * (1.0 - 1e-6);  // far more than rounding: a step never lands in its own band
  // One extra cell on each side forms a closed border, so the eight neighbour offsets neither
  // leave the array nor wrap into the next row.
  stride_ = columns_ + 2;
  for (int c = 0; c < columns_; ++c) mapColumns_.push_back(map.columnsAround(left_ + (c + 0.5) * cell, clearance));
  for (int r = 0; r < rows_; ++r) mapRows_.push_back(map.rowsAround(bottom_ + (r + 0.5) * cell, clearance));
  const std::size_t count = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(rows_ + 2);
  cells_.assign(count, Cell::Closed);
  for (int r = 0; r < rows_; ++r) {
    const auto row = cells_.begin() + (r + 1) * stride_;
    std::fill(row + 1, row + 1 + columns_, Cell::Unknown);
  }
  distances_.assign(count, kUnreached);
  goal_ = cellOf(goalX, goalZ);
  // With the goal outside the area no cell gets a starting distance, so none can be reached.
  if (goal_ < 0) return;
  distances_[static_cast<std::size_t>(goal_)] = 0.0;
  bands_[0].push_back({0.0, goal_});
  waiting_ = 1;
}

// Floor, not plain truncation, keeps a point just left of the area out of column 0. With 10
// columns the stride is 12 and the first inner cell is 13; lookUp undoes this.
int DistanceField::cellOf(double x, double z) const {
  const int c = static_cast<int>(std::floor((x - left_) / cell_));
  const int r = static_cast<int>(std::floor((z - bottom_) / cell_));
  if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return -1;
  return (r + 1) * stride_ + c + 1;
}

bool DistanceField::lookUp(int index) const {
  const int c = index % stride_ - 1;
  const int r = index / stride_ - 1;
  const bool near = map_->near(left_ + (c + 0.5) * cell_, bottom_ + (r + 0.5) * cell_, clearance_,
                               mapColumns_[static_cast<std::size_t>(c)], mapRows_[static_cast<std::size_t>(r)]);
  cells_[static_cast<std::size_t>(index)] = near ? Cell::Closed : Cell::Open;
  return !near;
}

// Settles the nearest band and passes its distances on to neighbouring cells.
void DistanceField::takeNextBand() const {
  const double diagonal = std::sqrt(2.0) * cell_;
  const struct {
    int offset;
    double length;
  } neighbours[] = {{-stride_ - 1, diagonal}, {-stride_, cell_}, {-stride_ + 1, diagonal}, {-1, cell_}, {1, cell_},
                    {stride_ - 1, diagonal},  {stride_, cell_},  {stride_ + 1, diagonal}};
  std::vector<Entry>& taken = bands_[done_ % kOpenBands];
  for (const Entry& entry : taken) {
    // A cell reached again on a shorter way is in a band twice; the longer way is left.
    if (entry.distance != distances_[static_cast<std::size_t>(entry.cell)]) continue;
    for (const auto& neighbour : neighbours) {
      const int next = entry.cell + neighbour.offset;
      if (!open(next)) continue;
      const double through = entry.distance + neighbour.length;
      double& reached = distances_[static_cast<std::size_t>(next)];
      if (reached <= through) continue;
      reached = through;
      // Must not be the band being walked, since growing that vector would invalidate the loop.
      bands_[bandOf(through) % kOpenBands].push_back({through, next});
      ++waiting_;
    }
  }
  // Entries left as outdated were counted when queued, so the whole band is subtracted.
  waiting_ -= taken.size();
  taken.clear();
  ++done_;
}

// Gives metres to the goal from the middle of the point's cell, or -1 when outside, closed or cut
// off.
double DistanceField::at(double x, double z) const {
  const int index = cellOf(x, z);
  if (index < 0) return -1.0;
  // The goal's own cell is reached whatever stands in it; any other closed cell never is.
  if (index != goal_ && !open(index)) return -1.0;
  const std::size_t at = static_cast<std::size_t>(index);
  while (!known(at) && waiting_ > 0) takeNextBand();
  return distances_[at] < kUnreached ? distances_[at] : -1.0;
}

}  // namespace curbside::app
