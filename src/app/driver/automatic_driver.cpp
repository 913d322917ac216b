/*
 * Drives a vehicle along a route by holding and tapping the display's buttons, as a state machine
 * that act() moves on once per look. After the cockpit list, setOff creates path_, which the later
 * phases all read, so nothing may ask for the target point before that. Driving leads to Halting
 * and AtRest at points that halt, and moveOn leads back to Driving until finish ends the run.
 * Controls to tap wait in queued_, which outlasts phase changes and is worked off one tap per
 * look.
 */
#include "app/driver/automatic_driver.h"

#include <algorithm>
#include <cmath>

#include "app/driver/driving_controls.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::app {

namespace {

constexpr float kHaltRadius = 0.3f;        // m from a halting point at which the brake goes down
constexpr float kAtRest = 0.3f;            // km/h
constexpr float kDeceleration = 1.2f;      // m/s² planned when slowing for a point: gentle, well within the brakes
constexpr float kCreepSpeed = 3.f;         // km/h kept until a halting point is reached, so the vehicle gets there
constexpr float kShortestLookahead = 3.f;  // m
constexpr float kLookaheadPerKmh = 0.15f;  // m of lookahead added per km/h

// Axle positions are the mean z of the steered and of the fixed wheels. Steered wheels at 1.4 and
// fixed ones at -1.2 give a rear axle at -1.2 and a wheelbase of 2.6. Without one of the two kinds
// the mean would divide by zero, so both values keep their defaults.
SteeringGeometry geometryOf(const vehicle::VehicleController& vehicle) {
  float front = 0.f;
  float rear = 0.f;
  int steered = 0;
  int fixed = 0;
  for (const vehicle::WheelDefinition& wheel : vehicle.definition.wheels) {
    (wheel.steered ? front : rear) += wheel.position.z;
    ++(wheel.steered ? steered : fixed);
  }
  SteeringGeometry geometry;
  geometry.steeringAngle = vehicle.definition.steeringAngle;
  if (steered == 0 || fixed == 0) return geometry;
  geometry.rearAxle = rear / static_cast<float>(fixed);
  geometry.wheelbase = front / static_cast<float>(steered) - geometry.rearAxle;
  return geometry;
}

}  // namespace

// The cockpit routine reads route_, not the parameter, which has been moved from by then. This
// relies on route_ being declared before cockpit_.
AutomaticDriver::AutomaticDriver(Engine& engine, Route route, const DrivingControls& controls)
    : engine_(engine), route_(std::move(route)), hands_(engine, controls), cockpit_(route_.start) {}

bool AutomaticDriver::act() {
  const vehicle::VehicleController* vehicle = vehicle::VehicleSystem::of(engine_).activePlayerVehicle();
  if (phase_ == Phase::Cockpit) {
    if (!cockpit_.done()) {
      cockpit_.pressNext(hands_);
    } else if (vehicle) {
      // Without a player vehicle the phase stays at Cockpit, and setting off is tried again at the
      // next look.
      setOff(*vehicle);
    }
    return false;
  }
  if (phase_ == Phase::Done) return true;
  if (!vehicle) {
    setPedals({});
    return false;
  }
  // Separate ifs, not a chain: a point reached in drive() has the brake down in the same look. A
  // return to Driving waits for the next look.
  if (phase_ == Phase::Driving) drive(*vehicle);
  if (phase_ == Phase::Halting) halt(*vehicle);
  if (phase_ == Phase::AtRest) restOnPoint();
  return phase_ == Phase::Done;
}

// A vehicle that sets off somewhere along the route (the script drove it a bit first) heads for the first point
// ahead of it: heading for one behind would only circle. The controls of the points passed by are still pressed.
void AutomaticDriver::setOff(const vehicle::VehicleController& vehicle) {
  const glm::vec2 position = onGround(vehicle.transform().position());
  const glm::vec2 heading = onGround(vehicle.transform().forward());
  path_.emplace(route_, position);
  // The dot product is positive only for a point ahead: from (0, 0) heading (0, 1), a point at (1,
  // -2) gives -2 and is passed, without halting even if it is a halting point. The last point is
  // kept wherever it lies, so that a target remains.
  while (path_->target() + 1 < route_.points.size() &&
         glm::dot(onGround(targetPoint().position) - position, heading) <= 0.f) {
    queued_.insert(queued_.end(), targetPoint().press.begin(), targetPoint().press.end());
    path_->advance();
  }
  phase_ = Phase::Driving;
}

void AutomaticDriver::drive(const vehicle::VehicleController& vehicle) {
  pressQueued();
  while (phase_ == Phase::Driving && reached(vehicle)) reachTarget();
  // The target just reached halts, so steering and pedals are left to halt(), which runs next.
  if (phase_ != Phase::Driving) return;
  const glm::vec2 position = onGround(vehicle.transform().position());
  const float speed = vehicle.speed();
  // Looks further ahead the faster it goes: 3 m at rest, 3 + 0.15 * 20 = 6 m at 20 km/h.
  const float lookahead = kShortestLookahead + kLookaheadPerKmh * std::abs(speed);
  const glm::vec2 aim = path_->aim(position, lookahead, nextHalt());
  steer(vehicle, steeringToward(position, onGround(vehicle.transform().forward()), aim, geometryOf(vehicle)));
  setPedals(pedalsFor(speed, targetSpeed(position)));
}

bool AutomaticDriver::reached(const vehicle::VehicleController& vehicle) const {
  const glm::vec2 position = onGround(vehicle.transform().position());
  if (path_->progress(position) >= 1.f) return true;
  // A halting point also counts as reached from close by, since a slow vehicle may stop just short
  // of full progress.
  return haltsOn(targetPoint()) && path_->distanceTo(position, path_->target()) < kHaltRadius;
}

void AutomaticDriver::reachTarget() {
  const RoutePoint& point = targetPoint();
  queued_.insert(queued_.end(), point.press.begin(), point.press.end());
  // A halting point stays the target, because halt() and restOnPoint() still read it; moveOn()
  // passes it later.
  if (haltsOn(point)) {
    phase_ = Phase::Halting;
  } else {
    path_->advance();
  }
}

void AutomaticDriver::halt(const vehicle::VehicleController& vehicle) {
  pressQueued();
  steer(vehicle, 0.f);
  setPedals({false, true});
  // Asked again at each look: a lamp that lights during braking sends the vehicle on without a
  // full stop.
  if (!haltsOn(targetPoint())) return moveOn();
  if (std::abs(vehicle.speed()) < kAtRest) phase_ = Phase::AtRest;
}

void AutomaticDriver::restOnPoint() {
  // Queued controls come first, so park is not selected before the point's own taps are done.
  if (pressQueued()) return;
  const RoutePoint& point = targetPoint();
  if (!haltsOn(point)) return moveOn();
  if (!point.park) {
    if (!point.haltUnlessActive.empty()) return;  // waits for the lamp with the brake down
    if (path_->target() + 1 < route_.points.size()) return moveOn();
    return finish();
  }
  // The time is noted only once the click succeeds; until then it is tried again at each look.
  if (!parkedAt_) {
    if (hands_.click(DrivingControls::kPark)) {
      parkedAt_ = engine_.clock().time();
      setPedals({});
    }
    return;
  }
  // The last point ends the route as soon as park is in, without waiting for parkSeconds.
  if (path_->target() + 1 == route_.points.size()) return finish();
  if (engine_.clock().time() - *parkedAt_ < point.parkSeconds) return;
  if (hands_.click(DrivingControls::kDrive)) moveOn();
}

void AutomaticDriver::moveOn() {
  path_->advance();
  // Left set, it would make the next parking point look parked already.
  parkedAt_.reset();
  phase_ = Phase::Driving;
}

void AutomaticDriver::finish() {
  // Must happen here, because act() touches no button once the phase is Done.
  hands_.releaseAll();
  phase_ = Phase::Done;
}

bool AutomaticDriver::pressQueued() {
  if (queued_.empty()) return false;
  // A control that cannot be pressed yet stays in front and holds back those behind it, which
  // keeps the route's order.
  if (hands_.click(queued_.front())) queued_.pop_front();
  return true;
}

bool AutomaticDriver::haltsOn(const RoutePoint& point) const {
  if (point.halt) return true;
  if (point.haltUnlessActive.empty()) return false;
  const SceneObject* lamp = engine_.scenes().find(point.haltUnlessActive);
  // A lamp that is not found counts as unlit, so the vehicle halts for it.
  return !lamp || !lamp->activeInHierarchy();
}

// May be the target itself, and is the last point when none before it halts.
std::size_t AutomaticDriver::nextHalt() const {
  std::size_t index = path_->target();
  while (index + 1 < route_.points.size() && !haltsOn(route_.points[index])) ++index;
  return index;
}

float AutomaticDriver::targetSpeed(glm::vec2 position) const {
  const std::size_t last = nextHalt();
  float speed = targetPoint().speed;
  for (std::size_t i = path_->target(); i <= last; ++i) {
    const RoutePoint& point = route_.points[i];
    const bool stops = i == last && haltsOn(point);
    const float leaving = i + 1 < route_.points.size() ? route_.points[i + 1].speed : 0.f;
    // A point's speed holds on the way to it, so it must be passed at the lower of its own and the
    // next one's: 30 followed by 15 is passed at 15.
    const float arrival = stops ? 0.f : std::min(point.speed, leaving);
    speed = std::min(speed, approachSpeed(path_->distanceTo(position, i), arrival, kDeceleration));
  }
  // The plan falls toward 0 at a halting point, and this floor carries the vehicle into reach of
  // it.
  return std::max(speed, kCreepSpeed);
}

void AutomaticDriver::steer(const vehicle::VehicleController& vehicle, float wanted) {
  const SteeringButton button = steeringButtonFor(vehicle.steering(), wanted);
  // Both buttons are set at each look, so changing sides also lets go of the other one.
  hands_.hold(DrivingControls::kSteerLeft, button == SteeringButton::Left);
  hands_.hold(DrivingControls::kSteerRight, button == SteeringButton::Right);
}

void AutomaticDriver::setPedals(Pedals pedals) {
  hands_.hold(DrivingControls::kThrottle, pedals.throttle);
  hands_.hold(DrivingControls::kBrake, pedals.brake);
}

std::string AutomaticDriver::where() const {
  // Answered first because path_ is still empty in this phase.
  if (phase_ == Phase::Cockpit) {
    if (cockpit_.done()) return "setting off (no player vehicle)";
    return "at the cockpit routine, waiting to press " + cockpit_.waitingFor();
  }
  if (phase_ == Phase::Done) return "done";
  const std::string point =
      "point " + std::to_string(path_->target() + 1) + " of " + std::to_string(route_.points.size());
  const std::string waiting = queued_.empty() ? "" : ", waiting to press " + queued_.front();
  switch (phase_) {
    case Phase::Driving:
      return "driving to " + point + waiting;
    case Phase::Halting:
      return "halting on " + point + waiting;
    default:
      return "at rest on " + point + waiting;
  }
}

}  // namespace curbside::app
