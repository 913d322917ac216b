#include "app/driver/path_follower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/driver/driving_laws.h"

namespace curbside::app {

namespace {

constexpr double kDriftDistance = 0.9;    // m off the path at which it is given up
constexpr double kDriftYaw = 0.6;         // rad of heading off the path's at which it is given up
constexpr double kArrival = 0.15;         // m short of a stretch's end at which it counts as reached
constexpr double kEndZone = 1.0;          // m from a stretch's end within which passing its end line reaches it
constexpr double kLookahead = 1.8;        // m ahead on the path that the steering aims at
constexpr std::size_t kSearchAhead = 40;  // points ahead of the last nearest one searched for the nearest
constexpr float kForwardSpeed = 9.f;      // km/h
constexpr float kReverseSpeed = 5.f;      // km/h
constexpr float kCreepSpeed = 1.5f;       // km/h kept until the end of a stretch is reached
constexpr float kDeceleration = 0.8f;     // m/s² planned toward the end of a stretch

double distance(const PlanarPose& a, const PlanarPose& b) { return std::hypot(a.x - b.x, a.z - b.z); }

double squareOfDistance(const PlanarPose& a, const PlanarPose& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
}

}  // namespace

PathFollower::PathFollower(std::vector<PathPoint> points, const VehicleShape& shape, std::vector<std::size_t> halts)
    : points_(std::move(points)), halts_(std::move(halts)), shape_(shape) {
  if (points_.empty()) points_.push_back({});
  lengths_.assign(points_.size(), 0.0);
  for (std::size_t i = 1; i < points_.size(); ++i) {
    lengths_[i] = lengths_[i - 1] + distance(points_[i - 1].pose, points_[i].pose);
  }
  axes_.reserve(points_.size());
  for (const PathPoint& point : points_) axes_.push_back(GroundAxes::of(point.pose.yaw));
  findStretchEnd();
}

void PathFollower::findStretchEnd() {
  // A point carries the direction in which it is reached, so a stretch goes the way of its second point.
  reverse_ = points_[std::min(first_ + 1, points_.size() - 1)].reverse;
  last_ = first_;
  while (last_ + 1 < points_.size() && points_[last_ + 1].reverse == reverse_ && !haltsAtEnd()) ++last_;
  nearest_ = first_;
}

bool PathFollower::haltsAtEnd() const {
  return last_ > first_ && std::find(halts_.begin(), halts_.end(), last_) != halts_.end();
}

bool PathFollower::nextStretch() {
  if (lastStretch()) return false;
  first_ = last_;
  findStretchEnd();
  return true;
}

PlanarPose PathFollower::along(double at) const {
  if (at >= lengths_[last_]) {
    const PlanarPose& end = points_[last_].pose;
    const double beyond = (at - lengths_[last_]) * (reverse() ? -1.0 : 1.0);
    return advance(end, 0.0, beyond);
  }
  std::size_t i = nearest_;
  while (i < last_ && lengths_[i + 1] < at) ++i;
  return points_[std::min(i + 1, last_)].pose;
}

double PathFollower::findNearest(const PlanarPose& rearAxle) {
  const std::size_t first = nearest_;
  const std::size_t count = std::min(last_, first + kSearchAhead) - first + 1;
  // The squares rule out the points that are clearly farther than the nearest; the distances decide among the rest.
  std::array<double, kSearchAhead + 1> squares;
  double leastSquare = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < count; ++i) {
    squares[i] = squareOfDistance(points_[first + i].pose, rearAxle);
    leastSquare = std::min(leastSquare, squares[i]);
  }
  const double candidate = leastSquare * (1.0 + 1e-9);
  double best = distance(points_[first].pose, rearAxle);
  for (std::size_t i = 1; i < count; ++i) {
    if (!(squares[i] <= candidate)) continue;
    const double d = distance(points_[first + i].pose, rearAxle);
    if (d < best) {
      best = d;
      nearest_ = first + i;
    }
  }
  return best;
}

FollowStep PathFollower::follow(const PlanarPose& rearAxle) {
  const double best = findNearest(rearAxle);
  FollowStep step;
  const PlanarPose& end = points_[last_].pose;
  const double travel = reverse() ? -1.0 : 1.0;
  const double pastEnd = ((rearAxle.x - end.x) * std::sin(end.yaw) + (rearAxle.z - end.z) * std::cos(end.yaw)) * travel;
  const double remaining = lengths_[last_] - lengths_[nearest_];
  if (remaining < kArrival || (remaining < kEndZone && pastEnd > -kArrival)) {
    step.status = FollowStep::Status::Arrived;
    return step;
  }
  const double yawOff = std::abs(wrapAngle(rearAxle.yaw - points_[nearest_].pose.yaw));
  if (best > kDriftDistance || yawOff > kDriftYaw) {
    step.status = FollowStep::Status::Drifted;
    return step;
  }
  const PlanarPose aim = along(lengths_[nearest_] + kLookahead);
  // In the frame of travel: ahead along the way the vehicle moves, and to that way's right.
  const double travelYaw = rearAxle.yaw + (reverse() ? M_PI : 0.0);
  const double dx = aim.x - rearAxle.x;
  const double dz = aim.z - rearAxle.z;
  const double ahead = dx * std::sin(travelYaw) + dz * std::cos(travelYaw);
  const double right = dx * std::cos(travelYaw) - dz * std::sin(travelYaw);
  const double curvature = 2.0 * right / std::max(ahead * ahead + right * right, 0.25);
  const double wheels = std::atan(shape_.wheelbase * curvature) * travel;
  step.steering = static_cast<float>(std::clamp(wheels / shape_.steeringLock, -1.0, 1.0));
  const float cruise = reverse() ? kReverseSpeed : kForwardSpeed;
  step.speed =
      std::max(std::min(cruise, approachSpeed(static_cast<float>(remaining), 0.f, kDeceleration)), kCreepSpeed);
  return step;
}

}  // namespace curbside::app
