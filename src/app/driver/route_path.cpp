/*
 * Measures a vehicle's place along the route's ground line and picks the spot to steer for. The
 * calculations start from the segment that leads to the current target and work in metres on the
 * x, z plane. They index the target's point, so they may be called only while finished() is false.
 */
#include "app/driver/route_path.h"

#include <algorithm>

#include "app/driver/route.h"

namespace curbside::app {

namespace {

constexpr float kNoLength = 1e-4f;  // m; shorter segments count as reached at once

}  // namespace

RoutePath::RoutePath(const Route& route, glm::vec2 from) : from_(from) {
  for (const RoutePoint& point : route.points) points_.push_back(onGround(point.position));
}

// Dividing the dot product by the squared length gives a fraction instead of metres. From (0, 0)
// to (0, 10), position (3, 4) gives 40 / 100 = 0.4; the sideways 3 m do not count.
float RoutePath::progress(glm::vec2 position) const {
  const glm::vec2 start = segmentStart(target_);
  const glm::vec2 along = points_[target_] - start;
  const float length = glm::length(along);
  if (length < kNoLength) return 1.f;
  return glm::dot(position - start, along) / (length * length);
}

// Progress is capped at 1 so that overshooting the target does not subtract from later segments,
// but it is not raised to 0: standing behind the start adds distance. At 0.4 of a 10 m segment
// with a 5 m one after it, the next point is 6 + 5 = 11 m away.
float RoutePath::distanceTo(glm::vec2 position, std::size_t index) const {
  float distance = (1.f - std::min(progress(position), 1.f)) * segmentLength(target_);
  for (std::size_t i = target_ + 1; i <= index && i < points_.size(); ++i) distance += segmentLength(i);
  return distance;
}

// Spends the lookahead segment by segment. With 6 m left to the target and a lookahead of 8 m, the
// aim lies 2 m into the next segment.
glm::vec2 RoutePath::aim(glm::vec2 position, float lookahead, std::size_t lastPoint) const {
  lastPoint = std::min(lastPoint, points_.size() - 1);
  const float startProgress = std::clamp(progress(position), 0.f, 1.f);
  glm::vec2 at = glm::mix(segmentStart(target_), points_[target_], startProgress);
  float left = lookahead;
  glm::vec2 heading{0.f};
  for (std::size_t i = target_; i <= lastPoint; ++i) {
    const glm::vec2 toPoint = points_[i] - at;
    const float length = glm::length(toPoint);
    if (length >= kNoLength) heading = toPoint / length;
    if (length >= left) return at + heading * left;
    left -= length;
    at = points_[i];
  }
  // No stretch of the walk had a length, as when the vehicle stands on the last point, so the
  // direction comes from the segment that leads there. Without it the aim would fall on the point
  // itself.
  if (glm::length(heading) < kNoLength) {
    const glm::vec2 segment = points_[lastPoint] - segmentStart(lastPoint);
    if (glm::length(segment) >= kNoLength) heading = glm::normalize(segment);
  }
  return at + heading * left;
}

}  // namespace curbside::app
