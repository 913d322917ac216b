#include "app/planner/lane_edges.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace curbside::app {

namespace {

constexpr double kSmall = 0.5;          // m of half extent at most: a cone, a post
constexpr double kRowSpacing = 3.3;     // m between the middles of neighbours in a row, at most
constexpr double kEdgeHalfWidth = 0.1;  // m, half the thickness of the edge between two neighbours

bool small(const GroundBox& box) { return std::max(box.halfX, box.halfZ) <= kSmall; }

}  // namespace

std::vector<GroundBox> laneEdgesOf(const std::vector<GroundBox>& obstacles) {
  std::vector<const GroundBox*> smalls;
  for (const GroundBox& box : obstacles) {
    if (small(box)) smalls.push_back(&box);
  }
  std::vector<GroundBox> edges;
  for (std::size_t a = 0; a < smalls.size(); ++a) {
    for (std::size_t b = a + 1; b < smalls.size(); ++b) {
      const PlanarPose from = smalls[a]->centre;
      const PlanarPose to = smalls[b]->centre;
      const double dx = to.x - from.x;
      const double dz = to.z - from.z;
      const double apart = std::hypot(dx, dz);
      if (apart > kRowSpacing || apart <= 0.0) continue;
      edges.push_back(
          {{(from.x + to.x) / 2.0, (from.z + to.z) / 2.0, std::atan2(dx, dz)}, kEdgeHalfWidth, apart / 2.0});
    }
  }
  return edges;
}

}  // namespace curbside::app
