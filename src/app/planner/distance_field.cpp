#include "app/planner/distance_field.h"

#include <cmath>
#include <functional>
#include <queue>
#include <utility>

namespace curbside::app {

namespace {

constexpr double kCell = 0.5;    // m
constexpr int kMostCells = 800;  // per side; a larger area gets larger cells

}  // namespace

DistanceField::DistanceField(const ObstacleMap& map, double goalX, double goalZ, double clearance) {
  const GroundBox& area = map.area();
  const double cell = std::max(kCell, 2.0 * std::max(area.halfX, area.halfZ) / kMostCells);
  left_ = area.centre.x - area.halfX;
  bottom_ = area.centre.z - area.halfZ;
  columns_ = std::max(1, static_cast<int>(std::ceil(2.0 * area.halfX / cell)));
  rows_ = std::max(1, static_cast<int>(std::ceil(2.0 * area.halfZ / cell)));
  cell_ = cell;
  const std::size_t count = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  std::vector<char> open(count);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      open[static_cast<std::size_t>(r * columns_ + c)] =
          !map.near(left_ + (c + 0.5) * cell, bottom_ + (r + 0.5) * cell, clearance);
    }
  }
  distances_.assign(count, -1.0);
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  const int goal = cellOf(goalX, goalZ);
  if (goal < 0) return;
  distances_[static_cast<std::size_t>(goal)] = 0.0;
  frontier.push({0.0, goal});
  const double diagonal = std::sqrt(2.0) * cell;
  while (!frontier.empty()) {
    const auto [distance, index] = frontier.top();
    frontier.pop();
    if (distance > distances_[static_cast<std::size_t>(index)]) continue;
    const int c = index % columns_;
    const int r = index / columns_;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        const int nc = c + dc;
        const int nr = r + dr;
        if ((dc == 0 && dr == 0) || nc < 0 || nr < 0 || nc >= columns_ || nr >= rows_) continue;
        const std::size_t next = static_cast<std::size_t>(nr * columns_ + nc);
        if (!open[next]) continue;
        const double through = distance + (dc != 0 && dr != 0 ? diagonal : cell);
        if (distances_[next] >= 0.0 && distances_[next] <= through) continue;
        distances_[next] = through;
        frontier.push({through, static_cast<int>(next)});
      }
    }
  }
}

int DistanceField::cellOf(double x, double z) const {
  const int c = static_cast<int>(std::floor((x - left_) / cell_));
  const int r = static_cast<int>(std::floor((z - bottom_) / cell_));
  if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return -1;
  return r * columns_ + c;
}

double DistanceField::at(double x, double z) const {
  const int index = cellOf(x, z);
  return index < 0 ? -1.0 : distances_[static_cast<std::size_t>(index)];
}

}  // namespace curbside::app
