#include "app/planner/parking_planner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "app/planner/distance_field.h"
#include "app/planner/reeds_shepp.h"

namespace curbside::app {

namespace {

constexpr double kCell = 0.5;    // m of the grid that tells explored poses apart
constexpr int kHeadings = 72;    // headings told apart: 5 degrees each
constexpr double kStep = 1.0;    // m driven by one step of the search
constexpr double kSample = 0.2;  // m between the poses checked against the map and handed out
constexpr double kSteering[] = {-1.0, -0.5, 0.0, 0.5, 1.0};  // shares of full lock a step may use
constexpr double kReverseCost = 1.5;                         // a metre backward costs this many forward
constexpr double kDirectionChangeCost = 3.0;                 // m, for stopping and changing gear
constexpr double kSteeringCost = 0.1;        // per metre at full lock: straight lines are easier to follow
constexpr double kSteeringChangeCost = 0.2;  // per full lock of change between steps
constexpr double kCloseEnough = 30.0;        // m from a goal within which every explored pose tries the curve
constexpr int kFarShotEvery = 8;             // farther away, every so many poses do
constexpr double kGoalTolerance = 0.15;      // m and ...
constexpr double kGoalYawTolerance = 0.05;   // ... rad at which an explored pose is the goal
constexpr double kGridStretch = 1.09;        // the grid's way round is at most this much longer than the true one ...
constexpr double kGridSlack = 1.5;           // ... and this many metres for the cells at its ends

struct Node {
  PlanarPose pose;
  double cost = 0.0;
  std::int32_t parent = -1;
  Motion motion;  // from the parent
  int steering = 2;
};

using Clock = std::chrono::steady_clock;

class Search {
 public:
  Search(const ObstacleMap& map, const std::vector<PlanarPose>& goals, const PlanBudget& budget)
      : map_(map), goals_(goals), budget_(budget), curves_(1.0 / map.shape().maxCurvature()) {
    const VehicleShape& shape = map.shape();
    // The rear axle stays at least this far from anything: the body reaches this far from it on every side.
    const double bodyAroundAxle = std::min(shape.halfWidth, shape.rear);
    // Goals at one spot facing different ways share the spot's field.
    for (const PlanarPose& goal : goals_) {
      const auto same = std::find_if(goals_.begin(), goals_.begin() + static_cast<std::ptrdiff_t>(fieldOf_.size()),
                                     [&](const PlanarPose& other) { return other.x == goal.x && other.z == goal.z; });
      const std::size_t index = static_cast<std::size_t>(same - goals_.begin());
      if (index < fieldOf_.size()) {
        fieldOf_.push_back(fieldOf_[index]);
        continue;
      }
      fieldOf_.push_back(fields_.size());
      fields_.emplace_back(map, goal.x, goal.z, bodyAroundAxle);
    }
  }

  Plan run(const PlanarPose& start) {
    const auto began = Clock::now();
    Plan plan;
    plan.nearest = start;
    nearestDistance_ = std::numeric_limits<double>::infinity();
    if (goals_.empty() || !finite(start)) return finish(plan, began);
    for (const PlanarPose& goal : goals_) {
      if (!finite(goal)) return finish(plan, began);
    }
    push({start, 0.0, -1, {}, 2});
    while (!frontier_.empty() && plan.explored < budget_.nodes) {
      const auto [estimate, index, curvesKnown] = frontier_.top();
      frontier_.pop();
      const Node node = nodes_[static_cast<std::size_t>(index)];
      if (node.cost > bestCost_[keyOf(node.pose)] + 1e-9) continue;
      // The curves into the goals are the dear part of the estimate: worked out only for the poses taken from the
      // frontier, which then go back into it if the curves say they lie farther from a goal than the way round.
      if (!curvesKnown) {
        const double full = node.cost + remaining(index);
        if (full > estimate + 1e-9) {
          frontier_.push({full, index, true});
          continue;
        }
      }
      ++plan.explored;
      noteNearest(node.pose, plan);
      if (const auto shot = shotFrom(index, plan.explored)) {
        plan.found = true;
        plan.points = pathTo(index, *shot);
        plan.nearest = plan.points.back().pose;
        return finish(plan, began);
      }
      expand(index);
    }
    return finish(plan, began);
  }

 private:
  static bool finite(const PlanarPose& pose) {
    return std::isfinite(pose.x) && std::isfinite(pose.z) && std::isfinite(pose.yaw);
  }

  static double elapsed(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

  static Plan& finish(Plan& plan, Clock::time_point began) {
    plan.seconds = elapsed(began);
    return plan;
  }

  std::uint64_t keyOf(const PlanarPose& pose) const {
    const auto column = static_cast<std::int64_t>(std::floor(pose.x / kCell)) & 0xFFFFF;
    const auto row = static_cast<std::int64_t>(std::floor(pose.z / kCell)) & 0xFFFFF;
    const double turn = (wrapAngle(pose.yaw) + M_PI) / (2.0 * M_PI);
    const auto heading = static_cast<std::int64_t>(std::floor(turn * kHeadings)) % kHeadings;
    return static_cast<std::uint64_t>((column << 28) | (row << 8) | heading);
  }

  // The way round the obstacles toward the goal that looks nearest: the cheap lower bound.
  double aroundToNearest(const PlanarPose& pose) const {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < goals_.size(); ++i)
      best = std::min(best, std::max(fields_[fieldOf_[i]].at(pose.x, pose.z), 0.0));
    return best;
  }

  // The length of the shortest curve from node `index` into goal `goal`: the estimate asks for it, and the shot
  // into the goals asks again once the node is explored.
  double curveLength(std::int32_t index, std::size_t goal) {
    double& known = curveLengths_[static_cast<std::size_t>(index) * goals_.size() + goal];
    if (std::isnan(known)) known = curves_.length(nodes_[static_cast<std::size_t>(index)].pose, goals_[goal]);
    return known;
  }

  // The longer of the two lower bounds from node `index`, toward the goal that looks nearest.
  double remaining(std::int32_t index) {
    const PlanarPose& pose = nodes_[static_cast<std::size_t>(index)].pose;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < goals_.size(); ++i) {
      const double around = fields_[fieldOf_[i]].at(pose.x, pose.z);
      const double curve = curveLength(index, i);
      best = std::min(best, std::max(around, curve));
    }
    return best;
  }

  void push(const Node& node) {
    const std::uint64_t key = keyOf(node.pose);
    const auto known = bestCost_.find(key);
    if (known != bestCost_.end() && known->second <= node.cost) return;
    bestCost_[key] = node.cost;
    nodes_.push_back(node);
    curveLengths_.resize(nodes_.size() * goals_.size(), std::numeric_limits<double>::quiet_NaN());
    frontier_.push({node.cost + aroundToNearest(node.pose), static_cast<std::int32_t>(nodes_.size() - 1), false});
  }

  void noteNearest(const PlanarPose& pose, Plan& plan) {
    for (const PlanarPose& goal : goals_) {
      const double distance = std::hypot(pose.x - goal.x, pose.z - goal.z);
      if (distance < nearestDistance_) {
        nearestDistance_ = distance;
        plan.nearest = pose;
      }
    }
  }

  // Whether the vehicle can drive `motion` from `from` without touching anything on `map` (the map, or the part of
  // it near `from`).
  template <class Map>
  static bool free(const Map& map, const PlanarPose& from, const Motion& motion) {
    const double length = std::abs(motion.distance);
    const int samples = std::max(1, static_cast<int>(std::ceil(length / kSample)));
    for (int i = 1; i <= samples; ++i) {
      if (map.blocked(advance(from, motion.curvature, motion.distance * i / samples))) return false;
    }
    return true;
  }

  void expand(std::int32_t index) {
    const Node parent = nodes_[static_cast<std::size_t>(index)];
    const double maxCurvature = map_.shape().maxCurvature();
    // Every step ends within its length of the parent: the obstacles there are gathered once for all ten.
    const ObstacleMap::Nearby nearby = map_.nearby(parent.pose.x, parent.pose.z, kStep);
    for (const double direction : {1.0, -1.0}) {
      for (int steering = 0; steering < static_cast<int>(std::size(kSteering)); ++steering) {
        const Motion motion{kSteering[steering] * maxCurvature, direction * kStep};
        if (!free(nearby, parent.pose, motion)) continue;
        push({advance(parent.pose, motion.curvature, motion.distance), parent.cost + stepCost(parent, motion, steering),
              index, motion, steering});
      }
    }
  }

  static double stepCost(const Node& parent, const Motion& motion, int steering) {
    const bool reverse = motion.distance < 0.0;
    double cost = kStep * (reverse ? kReverseCost : 1.0);
    cost += kSteeringCost * std::abs(kSteering[steering]) * kStep;
    cost += kSteeringChangeCost * std::abs(kSteering[steering] - kSteering[parent.steering]);
    const bool turnsAround = parent.parent >= 0 && (parent.motion.distance < 0.0) != reverse;
    if (turnsAround) cost += kDirectionChangeCost;
    return cost;
  }

  // The free shortest curve from the node into a goal, tried near the goals at every pose and farther away now and
  // then; the shortest of those free is taken.
  std::optional<std::vector<Motion>> shotFrom(std::int32_t index, std::size_t explored) {
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    std::optional<std::vector<Motion>> best;
    double bestLength = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < goals_.size(); ++i) {
      const PlanarPose& goal = goals_[i];
      if (std::hypot(node.pose.x - goal.x, node.pose.z - goal.z) < kGoalTolerance &&
          std::abs(wrapAngle(node.pose.yaw - goal.yaw)) < kGoalYawTolerance) {
        return std::vector<Motion>{};
      }
      const double length = curveLength(index, i);
      if (length >= bestLength) continue;
      if (length > kCloseEnough && explored % kFarShotEvery != 0) continue;
      // A free curve keeps the rear axle as far from everything as the way round does, so it is no shorter than
      // that way (give or take the grid's error): when it is clearly shorter, it runs through something.
      const double around = fields_[fieldOf_[i]].at(node.pose.x, node.pose.z);
      if (around > kGridStretch * length + kGridSlack) continue;
      std::vector<Motion> motions = curves_.motions(node.pose, goal);
      if (!freeAlong(node.pose, motions)) continue;
      best = std::move(motions);
      bestLength = length;
    }
    return best;
  }

  bool freeAlong(PlanarPose pose, const std::vector<Motion>& motions) const {
    for (const Motion& motion : motions) {
      if (!free(map_, pose, motion)) return false;
      pose = advance(pose, motion.curvature, motion.distance);
    }
    return true;
  }

  std::vector<PathPoint> pathTo(std::int32_t index, const std::vector<Motion>& shot) const {
    std::vector<std::int32_t> chain;
    for (std::int32_t at = index; at >= 0; at = nodes_[static_cast<std::size_t>(at)].parent) chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    std::vector<Motion> motions;
    for (std::size_t i = 1; i < chain.size(); ++i) motions.push_back(nodes_[static_cast<std::size_t>(chain[i])].motion);
    motions.insert(motions.end(), shot.begin(), shot.end());
    PlanarPose pose = nodes_[static_cast<std::size_t>(chain.front())].pose;
    std::vector<PathPoint> points{{pose, !motions.empty() && motions.front().distance < 0.0}};
    for (const Motion& motion : motions) {
      const int samples = std::max(1, static_cast<int>(std::ceil(std::abs(motion.distance) / kSample)));
      for (int i = 1; i <= samples; ++i) {
        points.push_back({advance(pose, motion.curvature, motion.distance * i / samples), motion.distance < 0.0});
      }
      pose = points.back().pose;
    }
    return points;
  }

  const ObstacleMap& map_;
  const std::vector<PlanarPose>& goals_;
  PlanBudget budget_;
  ReedsSheppCurves curves_;
  std::vector<DistanceField> fields_;
  std::vector<std::size_t> fieldOf_;  // per goal, its field
  std::vector<Node> nodes_;
  std::vector<double> curveLengths_;  // per node, per goal; not a number until worked out
  std::unordered_map<std::uint64_t, double> bestCost_;
  using Entry = std::tuple<double, std::int32_t, bool>;  // estimate, node, whether the curves are in the estimate
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier_;
  double nearestDistance_ = 0.0;
};

}  // namespace

Plan ParkingPlanner::plan(const PlanarPose& start, const std::vector<PlanarPose>& goals,
                          const PlanBudget& budget) const {
  return Search(map_, goals, budget).run(start);
}

}  // namespace curbside::app
