#include "app/driver/planned_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>

#include "app/driver/bay_planning.h"
#include "app/driver/driving_controls.h"
#include "app/driver/driving_laws.h"
#include "app/driver/way_rules.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::app {

namespace {

constexpr const char* kSeatBelt = "seatBelt";
constexpr float kAtRest = 0.3f;             // km/h
constexpr double kShiftRetrySeconds = 1.0;  // a gear button pressed without effect is pressed again after this
constexpr float kNoCap = 1000.f;            // km/h: no rule of the way limits the speed
constexpr double kIndicateAhead = 15.0;     // m before a zone's centre at which its indicator goes on
constexpr double kWaitBeforeLight = 8.0;    // m before a traffic light's zone centre to wait at on red
constexpr double kGoOnGreen = 12.0;         // m before a light's zone within which it decides to drive through
constexpr double kFreshGreen = 2.0;         // s of green within which there is time to clear the zone on it
constexpr float kDeceleration = 1.f;        // m/s² toward a red light or a barrier down
constexpr double kWaitBeforeBlock = 1.0;    // m short of a barrier down (or the like) to wait at
constexpr double kSettleSeconds = 0.25;     // after parking in the final bay, before the drive is done
constexpr double kStuckSeconds = 2.5;       // of driving without getting anywhere before it plans again
constexpr double kStuckDistance = 0.3;      // m that count as getting somewhere
constexpr std::size_t kMostReplans = 12;    // plans that failed to hold before it gives up
constexpr double kZoneBehind = 10.0;        // m past a zone's crossing after which it counts as passed anyway
constexpr double kPickUpStarts = 2.0;       // s parked at a pick-up stop within which the display goes away
constexpr double kOneWaitSeconds = 2.0;     // s of free way that end one wait for something moving

// The cockpit as a player works it; a display without one of these controls just does not ask for it.
std::vector<std::string> cockpitOf(const DrivingControls& controls) {
  std::vector<std::string> known;
  for (const char* role : {"closeHint", kSeatBelt, "engine"}) {
    if (controls.has(role)) known.push_back(role);
  }
  return known;
}

}  // namespace

PlannedDriver::PlannedDriver(Engine& engine, const DrivingControls& controls, bool showPlan)
    : engine_(engine), hands_(engine, controls), cockpit_(cockpitOf(controls)) {
  if (showPlan) markers_.emplace(engine);
}

bool PlannedDriver::act() {
  if (phase_ == Phase::Done) return true;
  if (phase_ == Phase::Failed) return false;
  const vehicle::VehicleController* vehicle = vehicle::VehicleSystem::of(engine_).activePlayerVehicle();
  if (phase_ == Phase::Cockpit) {
    // The gear selector shows once the cockpit is ready: whatever of the routine is left had been done before.
    const bool ready = cockpit_.done() || hands_.canPress(DrivingControls::kDrive);
    if (!cockpit_.pressNext(hands_) && ready && vehicle) phase_ = Phase::Planning;
    return false;
  }
  if (!vehicle) {
    setPedals(false, true);
    return false;
  }
  switch (phase_) {
    case Phase::Planning:
      plan(*vehicle);
      break;
    case Phase::Shifting:
      shift(*vehicle);
      break;
    case Phase::Following:
      follow(*vehicle);
      break;
    case Phase::Stopping:
      stopThenPlan(*vehicle);
      break;
    case Phase::Parking:
      park(*vehicle);
      break;
    case Phase::AtStopPoint:
      waitAtStopPoint(*vehicle);
      break;
    case Phase::PickingUp:
      waitForPickUp();
      break;
    default:
      break;
  }
  return phase_ == Phase::Done;
}

std::optional<Bay> PlannedDriver::nextBay() const {
  for (const Bay& bay : visible_level::bays(engine_)) {
    if (!parkedIn_.contains(bay.path)) return bay;
  }
  return std::nullopt;
}

void PlannedDriver::plan(const vehicle::VehicleController& vehicle) {
  holdStill(vehicle);
  if (std::abs(vehicle.speed()) > kAtRest) return;
  bay_ = nextBay();
  if (!bay_) {
    failure_ = "no bay shown";
    phase_ = Phase::Failed;
    return;
  }
  driven_ = DrivenVehicle::of(vehicle);
  const PlanarPose at = driven_.pose(vehicle);
  zones_ = way_rules::inDrivingOrder(visible_level::zones(engine_), passed_, at.x, at.z);
  // A stop on the way takes the zones before it; the final bay takes them all.
  if (bay_->pickUp || bay_->handOver) zones_ = way_rules::before(zones_, at.x, at.z, bay_->centre.x, bay_->centre.z);
  BayPlan planned = planIntoBay(engine_, vehicle, driven_, *bay_, zones_);
  planningSeconds_ += planned.seconds;
  ++plans_;
  Plan& found = planned.plan;
  if (!found.found) {
    char nearest[96];
    std::snprintf(nearest, sizeof nearest, " (nearest pose x %.1f, z %.1f, heading %.0f)", found.nearest.x,
                  found.nearest.z, glm::degrees(found.nearest.yaw));
    failure_ = "no path to " + bay_->path + nearest;
    phase_ = Phase::Failed;
    hands_.releaseAll();
    return;
  }
  zonePoints_ = planned.throughZones;
  nextZone_ = 0;
  indicatedFor_.reset();
  goingThrough_.reset();
  greenSince_.reset();
  lightSeen_ = false;
  zoneLamps_.clear();
  for (const Zone& zone : zones_) {
    zoneLamps_.push_back(zone.kind == Zone::Kind::Signal
                             ? visible_level::greenLampNear(engine_, zone.centre.x, zone.centre.z)
                             : Ref<SceneObject>{});
  }
  moverVolumes_ = visible_level::moverVolumes(engine_, vehicle);
  animated_ = visible_level::animatedVolumes(engine_);
  std::vector<std::size_t> halts;
  for (std::size_t i = 0; i < zones_.size(); ++i) {
    if (zones_[i].kind == Zone::Kind::Stop) halts.push_back(zonePoints_[i]);
  }
  follower_.emplace(std::move(found.points), driven_.shape, std::move(halts));
  if (markers_) markers_->show(follower_->points(), driven_);
  phase_ = Phase::Shifting;
  shiftPressedAt_.reset();
}

void PlannedDriver::shift(const vehicle::VehicleController& vehicle) {
  holdStill(vehicle);
  if (std::abs(vehicle.speed()) > kAtRest || vehicle.changingGear()) return;
  const bool reverse = follower_->reverse();
  // After the cockpit routine the selector shows no gear chosen: the first gear is always pressed, whatever the
  // vehicle was left in (a hand-over's second vehicle is held where it stands until a gear is pressed).
  const bool engaged =
      gearChosen_ && !vehicle.neutralGear && (reverse ? vehicle.currentGear() < 0 : vehicle.currentGear() >= 0);
  if (engaged) {
    phase_ = Phase::Following;
    stillSince_.reset();
    return;
  }
  const double now = engine_.clock().time();
  if (shiftPressedAt_ && now - *shiftPressedAt_ < kShiftRetrySeconds) return;
  if (hands_.click(reverse ? DrivingControls::kReverse : DrivingControls::kDrive)) {
    shiftPressedAt_ = now;
    gearChosen_ = true;
  }
}

void PlannedDriver::follow(const vehicle::VehicleController& vehicle) {
  const PlanarPose at = driven_.pose(vehicle);
  const FollowStep step = follower_->follow(at);
  if (step.status == FollowStep::Status::Drifted || stuck(at)) return replan();
  if (step.status == FollowStep::Status::Arrived) return arrive(vehicle);
  const float speed = std::min(step.speed, keepWayRules(vehicle));
  steer(vehicle, step.steering);
  const float travel = follower_->reverse() ? -vehicle.speed() : vehicle.speed();
  const Pedals pedals = travel < -kAtRest ? Pedals{false, true} : pedalsFor(travel, speed);
  setPedals(pedals.throttle, pedals.brake);
}

void PlannedDriver::arrive(const vehicle::VehicleController& vehicle) {
  holdStill(vehicle);
  if (follower_->haltsAtEnd()) {
    phase_ = Phase::AtStopPoint;
    parkedAt_.reset();
  } else if (follower_->nextStretch()) {
    phase_ = Phase::Shifting;
    shiftPressedAt_.reset();
  } else {
    phase_ = Phase::Parking;
    parkedAt_.reset();
  }
}

float PlannedDriver::keepWayRules(const vehicle::VehicleController& vehicle) {
  while (nextZone_ < zones_.size() && zones_[nextZone_].kind != Zone::Kind::Stop && through(nextZone_)) {
    passed_.insert(zones_[nextZone_++].path);
    greenSince_.reset();
    lightSeen_ = false;
  }
  float cap = kNoCap;
  if (nextZone_ < zones_.size()) {
    const Zone& zone = zones_[nextZone_];
    const double distance = follower_->distanceTo(zonePoints_[nextZone_]);
    const auto indicator = way_rules::indicatorFor(zone.kind);
    if (indicator && distance < kIndicateAhead && indicatedFor_ != nextZone_ && vehicle.indicatorState != *indicator) {
      if (hands_.click(way_rules::controlFor(*indicator))) indicatedFor_ = nextZone_;
    }
    if (!mayPassLight(distance)) {
      cap = approachSpeed(static_cast<float>(distance - kWaitBeforeLight), 0.f, kDeceleration);
      if (distance < kWaitBeforeLight) cap = 0.f;
    }
  }
  if (way_rules::mustGiveWay(visible_level::movers(moverVolumes_), *follower_, driven_)) {
    cap = 0.f;
    giveWay(vehicle);
  }
  const auto block = way_rules::distanceToBlock(visible_level::standingIn(animated_), *follower_, driven_);
  if (block) cap = std::min(cap, approachSpeed(static_cast<float>(*block - kWaitBeforeBlock), 0.f, kDeceleration));
  if (cap <= 0.f) stillSince_.reset();  // waiting is not being stuck
  return cap;
}

// The light's zone scores by the colour it shows as the vehicle leaves it, and a green does not say how long it has
// left: the driver sets off through a light only on a green it saw begin a moment ago, and waits at the line for the
// next one otherwise. Once on its way it holds inside the zone if red comes on all the same.
bool PlannedDriver::mayPassLight(double distance) {
  const Ref<SceneObject>& lamp = zoneLamps_[nextZone_];
  if (!lamp) return true;
  const bool green = lamp->activeInHierarchy();
  const double now = engine_.clock().time();
  if (green && !greenSince_) greenSince_ = lightSeen_ ? now : -1e9;  // a green already on when first seen is stale
  if (!green) greenSince_.reset();
  lightSeen_ = true;
  if (!green) return false;
  if (goingThrough_ == nextZone_) return true;
  if (distance > kGoOnGreen) return true;
  if (now - *greenSince_ > kFreshGreen) return false;
  goingThrough_ = nextZone_;
  return true;
}

// One line for each wait: a car creeping up behind a mover stops and goes a few times before the way is clear.
void PlannedDriver::giveWay(const vehicle::VehicleController& vehicle) {
  const double now = engine_.clock().time();
  if (!gaveWayAt_ || now - *gaveWayAt_ > kOneWaitSeconds) {
    const PlanarPose at = driven_.pose(vehicle);
    char line[80];
    std::snprintf(line, sizeof line, "drive auto: giving way at x %.1f, z %.1f", at.x, at.z);
    engine_.log().info(line);
  }
  gaveWayAt_ = now;
}

// A zone scores as the vehicle leaves it, so a red light that comes on while it is still inside holds it there.
bool PlannedDriver::through(std::size_t zone) const {
  if (follower_->nearest() < zonePoints_[zone]) return false;
  const SceneObject* shown = engine_.scenes().find(zones_[zone].path);
  return !shown || !shown->activeInHierarchy() || follower_->distanceTo(zonePoints_[zone]) < -kZoneBehind;
}

void PlannedDriver::waitAtStopPoint(const vehicle::VehicleController& vehicle) {
  holdStill(vehicle);
  if (std::abs(vehicle.speed()) > kAtRest) return;
  if (!vehicle.neutralGear) {
    hands_.click(DrivingControls::kPark);
    return;
  }
  // The stop point takes the stop and goes away; then on, in drive.
  const Zone& zone = zones_[nextZone_];
  const SceneObject* shown = engine_.scenes().find(zone.path);
  if (shown && shown->activeInHierarchy()) return;
  passed_.insert(zone.path);
  ++nextZone_;
  follower_->nextStretch();
  phase_ = Phase::Shifting;
  shiftPressedAt_.reset();
}

bool PlannedDriver::stuck(const PlanarPose& at) {
  // Progress, not the speedometer: wheels that creep against a wall still show a little speed.
  const double now = engine_.clock().time();
  if (!stillSince_ || std::hypot(at.x - stillAt_.x, at.z - stillAt_.z) > kStuckDistance) {
    stillSince_ = now;
    stillAt_ = at;
    return false;
  }
  return now - *stillSince_ > kStuckSeconds;
}

void PlannedDriver::replan() {
  if (++replans_ > kMostReplans) {
    failure_ = "gave up after " + std::to_string(kMostReplans) + " plans that did not hold";
    phase_ = Phase::Failed;
    hands_.releaseAll();
    return;
  }
  phase_ = Phase::Stopping;
}

void PlannedDriver::stopThenPlan(const vehicle::VehicleController& vehicle) {
  holdStill(vehicle);
  if (std::abs(vehicle.speed()) <= kAtRest) phase_ = Phase::Planning;
}

void PlannedDriver::park(const vehicle::VehicleController& vehicle) {
  // The hand-over brings the seat belt back, and the level's next vehicle: the cockpit routine runs again for it.
  if (bay_->handOver && parkedAt_ && hands_.canPress(kSeatBelt)) {
    parkedIn_.insert(bay_->path);
    cockpit_.restart();
    gearChosen_ = false;
    phase_ = Phase::Cockpit;
    return;
  }
  holdStill(vehicle);
  if (std::abs(vehicle.speed()) > kAtRest) return;
  if (!vehicle.neutralGear) {
    if (hands_.click(DrivingControls::kPark)) parkedAt_ = engine_.clock().time();
    return;
  }
  setPedals(false, false);
  if (bay_->pickUp) {
    if (!parkedAt_) parkedAt_ = engine_.clock().time();
    parkedIn_.insert(bay_->path);
    displayWentAway_ = false;
    phase_ = Phase::PickingUp;
    return;
  }
  // The bay takes note of a parked vehicle in its next physics steps.
  if (!bay_->handOver && (!parkedAt_ || engine_.clock().time() - *parkedAt_ >= kSettleSeconds)) finish();
}

void PlannedDriver::waitForPickUp() {
  if (!hands_.canPress(DrivingControls::kDrive)) {
    displayWentAway_ = true;
    return;
  }
  if (displayWentAway_) {
    // Back to driving: on to the next stop or bay, or done when the pick-up was the round's last.
    if (nextBay()) {
      phase_ = Phase::Planning;
    } else {
      finish();
    }
    return;
  }
  // Parked, but the stop did not take the truck: not far enough inside. Plan into it again.
  if (engine_.clock().time() - *parkedAt_ > kPickUpStarts) {
    parkedIn_.erase(bay_->path);
    replan();
  }
}

void PlannedDriver::finish() {
  hands_.releaseAll();
  phase_ = Phase::Done;
}

void PlannedDriver::steer(const vehicle::VehicleController& vehicle, float wanted) {
  const SteeringButton button = steeringButtonFor(vehicle.steering(), wanted);
  hands_.hold(DrivingControls::kSteerLeft, button == SteeringButton::Left);
  hands_.hold(DrivingControls::kSteerRight, button == SteeringButton::Right);
}

void PlannedDriver::setPedals(bool throttle, bool brake) {
  hands_.hold(DrivingControls::kThrottle, throttle);
  hands_.hold(DrivingControls::kBrake, brake);
}

void PlannedDriver::holdStill(const vehicle::VehicleController& vehicle) {
  steer(vehicle, 0.f);
  setPedals(false, true);
}

std::string PlannedDriver::where() const {
  const std::string bay = bay_ ? bay_->path : "the next bay";
  switch (phase_) {
    case Phase::Cockpit:
      if (cockpit_.done()) return "setting off (no player vehicle)";
      return "at the cockpit routine, waiting to press " + cockpit_.waitingFor();
    case Phase::Planning:
      return "planning the way to " + bay;
    case Phase::Shifting:
      return std::string("changing to ") + (follower_->reverse() ? "reverse" : "drive") + " on the way to " + bay;
    case Phase::Following:
      return std::string("driving ") + (follower_->reverse() ? "backward" : "forward") + " to " + bay;
    case Phase::Stopping:
      return "stopping to plan again on the way to " + bay;
    case Phase::Parking:
      return "parking in " + bay;
    case Phase::AtStopPoint:
      return "at the stop point " + zones_[nextZone_].path;
    case Phase::PickingUp:
      return "waiting for the pick-up at " + bay;
    case Phase::Done:
      return "done";
    case Phase::Failed:
      return failure_;
  }
  return "";
}

}  // namespace curbside::app
