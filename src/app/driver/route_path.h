#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace curbside::app {

struct Route;

// The line a route draws on the ground (x, z), and how far along it a vehicle stands. The driver heads for one
// point at a time, the target, along the segment from the previous point (from where the vehicle set off, for the
// first point); reaching the target moves on to the next.
class RoutePath {
 public:
  // `from` is where the vehicle stands as it sets off toward the first point.
  RoutePath(const Route& route, glm::vec2 from);

  std::size_t target() const { return target_; }
  bool finished() const { return target_ >= points_.size(); }
  // The target has been reached: head for the next point.
  void advance() { ++target_; }

  // Where `position` projects on the segment toward the target: 0 at its start, 1 on the target, beyond 1 past it.
  // A segment of no length reads 1.
  float progress(glm::vec2 position) const;
  // Metres along the path from `position` (projected on the target's segment) to point `index`, which is the
  // target or a later point.
  float distanceTo(glm::vec2 position, std::size_t index) const;
  // The point `lookahead` metres along the path ahead of where `position` projects, following the points up to
  // `lastPoint` and then straight on along that point's segment, so that the aim stays ahead of a vehicle that
  // comes to rest on it.
  glm::vec2 aim(glm::vec2 position, float lookahead, std::size_t lastPoint) const;

 private:
  glm::vec2 segmentStart(std::size_t index) const { return index == 0 ? from_ : points_[index - 1]; }
  float segmentLength(std::size_t index) const { return glm::length(points_[index] - segmentStart(index)); }

  std::vector<glm::vec2> points_;
  glm::vec2 from_;
  std::size_t target_ = 0;
};

// The ground-plane part of a world position.
inline glm::vec2 onGround(const glm::vec3& position) { return {position.x, position.z}; }

}  // namespace curbside::app
