#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "app/driver/cockpit_routine.h"
#include "app/driver/driver_hands.h"
#include "app/driver/driving_laws.h"
#include "app/driver/route.h"
#include "app/driver/route_path.h"

namespace curbside {
class Engine;
}

namespace curbside::vehicle {
class VehicleController;
}

namespace curbside::app {

class DrivingControls;

// Plays a level from its route as a player would, with the driving display's buttons only. First the cockpit
// routine: each control of the route's start list in turn, skipping those that a later one has made pointless
// (a start list names the first-level hint, which other levels do not show). Then the points: it steers toward the
// route ahead of the vehicle (pure pursuit), holds the throttle or the brake to keep the point's speed, slows so as
// to arrive gently on points that halt, taps the point's controls on reaching it (an indicator before a turn zone,
// the hazard lights before a stop point), waits for a lamp, and selects park where the route says.
//
// The vehicle is the scene's active player vehicle, read afresh at every look, so the driver follows a hand-over
// to a second vehicle. It acts between two frames, once per frame, like a finger on the screen.
class AutomaticDriver {
 public:
  // `engine` and `controls` must outlive the driver; the route's controls must be known to `controls`.
  AutomaticDriver(Engine& engine, Route route, const DrivingControls& controls);

  // One look and one set of presses. True once the route is done: the vehicle rests on the last point, parked
  // when the point says so. Afterwards nothing is held; a driver destroyed before lets go of what it held.
  bool act();
  // Where it stands, for messages: "at the cockpit routine, waiting to press seatBelt", "driving to point 3 of 5",
  // "at rest on point 4 of 5, waiting to press hazard", "done".
  std::string where() const;

 private:
  enum class Phase { Cockpit, Driving, Halting, AtRest, Done };

  void setOff(const vehicle::VehicleController& vehicle);
  void drive(const vehicle::VehicleController& vehicle);
  void halt(const vehicle::VehicleController& vehicle);
  void restOnPoint();
  bool reached(const vehicle::VehicleController& vehicle) const;
  // Reaching the target: its controls are queued, and it halts the vehicle or is passed.
  void reachTarget();
  void moveOn();
  void finish();
  // Taps the oldest queued control once it can be pressed. True when one was queued: this look's press is used.
  bool pressQueued();
  // Whether the vehicle comes to rest on `point` now: a halting point, or one whose lamp is not lit.
  bool haltsOn(const RoutePoint& point) const;
  // The point up to which the speed is planned and the aim is followed: the next one that halts now.
  std::size_t nextHalt() const;
  float targetSpeed(glm::vec2 position) const;
  void steer(const vehicle::VehicleController& vehicle, float wanted);
  void setPedals(Pedals pedals);
  const RoutePoint& targetPoint() const { return route_.points[path_->target()]; }

  Engine& engine_;
  Route route_;
  DriverHands hands_;
  CockpitRoutine cockpit_;
  Phase phase_ = Phase::Cockpit;
  std::optional<RoutePath> path_;
  std::deque<std::string> queued_;
  std::optional<double> parkedAt_;  // game time at which park was selected on the target
};

}  // namespace curbside::app
