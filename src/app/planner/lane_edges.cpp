#include "app/planner/lane_edges.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace curbside::app {

namespace {

constexpr double kSmall = 0.5;          // m of half extent at most: a cone, a post
constexpr double kRowSpacing = 3.3;     // m between the middles of neighbours in a row, at most
constexpr double kEdgeHalfWidth = 0.1;  // m, half the thickness of the edge between two neighbours
// A cone in a row has two neighbours, one at a corner three; a heap of cones is no row, and this bounds the work
// a level with thousands of them in one place can make.
constexpr std::size_t kMostNeighbours = 4;
constexpr std::size_t kMostLookedAt = 64;  // cones looked at around each one

constexpr double kFarthest = 1e6;  // m from the origin; anything farther is no part of a level

bool small(const GroundBox& box) {
  return std::max(box.halfX, box.halfZ) <= kSmall && std::abs(box.centre.x) < kFarthest &&
         std::abs(box.centre.z) < kFarthest;
}

using Cell = std::pair<std::int64_t, std::int64_t>;

struct CellHash {
  std::size_t operator()(const Cell& cell) const {
    return std::hash<std::int64_t>()(cell.first * 73856093 ^ cell.second * 19349663);
  }
};

Cell cellOf(const PlanarPose& at) {
  return {static_cast<std::int64_t>(std::floor(at.x / kRowSpacing)),
          static_cast<std::int64_t>(std::floor(at.z / kRowSpacing))};
}

GroundBox edgeBetween(const PlanarPose& from, const PlanarPose& to) {
  const double dx = to.x - from.x;
  const double dz = to.z - from.z;
  return {{(from.x + to.x) / 2.0, (from.z + to.z) / 2.0, std::atan2(dx, dz)}, kEdgeHalfWidth, std::hypot(dx, dz) / 2.0};
}

}  // namespace

std::vector<GroundBox> laneEdgesOf(const std::vector<GroundBox>& obstacles) {
  std::vector<PlanarPose> smalls;
  std::unordered_map<Cell, std::vector<std::size_t>, CellHash> cells;
  for (const GroundBox& box : obstacles) {
    if (!small(box)) continue;
    cells[cellOf(box.centre)].push_back(smalls.size());
    smalls.push_back(box.centre);
  }
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t a = 0; a < smalls.size(); ++a) {
    // Its nearest neighbours within a row's spacing.
    std::vector<std::pair<double, std::size_t>> near;
    const Cell home = cellOf(smalls[a]);
    std::size_t lookedAt = 0;
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dz = -1; dz <= 1; ++dz) {
        const auto found = cells.find({home.first + dx, home.second + dz});
        if (found == cells.end()) continue;
        for (const std::size_t b : found->second) {
          if (lookedAt == kMostLookedAt) break;
          ++lookedAt;
          if (b == a) continue;
          const double apart = std::hypot(smalls[b].x - smalls[a].x, smalls[b].z - smalls[a].z);
          if (apart > 0.0 && apart <= kRowSpacing) near.push_back({apart, b});
        }
      }
    }
    std::sort(near.begin(), near.end());
    near.resize(std::min(near.size(), kMostNeighbours));
    for (const auto& neighbour : near) pairs.push_back(std::minmax(a, neighbour.second));
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  std::vector<GroundBox> edges;
  for (const auto& [a, b] : pairs) edges.push_back(edgeBetween(smalls[a], smalls[b]));
  return edges;
}

}  // namespace curbside::app
