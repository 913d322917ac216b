#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "app/driver/cockpit_routine.h"
#include "app/driver/driver_hands.h"
#include "app/driver/path_follower.h"
#include "app/driver/plan_markers.h"
#include "app/driver/visible_level.h"

namespace curbside {
class Engine;
}

namespace curbside::vehicle {
class VehicleController;
}

namespace curbside::app {

class DrivingControls;

// Plays the current level with no route: it looks at the level as a player sees it (the bays and zones shown, what
// stands around), plans its own way into the next bay, forward and backward, and drives it with the driving
// display's buttons only. After the cockpit routine it parks at each pick-up stop of a garbage round and in each
// hand-over bay in turn, and then in the final bay; a hand-over brings the cockpit routine back, for whichever
// vehicle the level hands over to, and a pick-up takes the driving display away until the truck may drive on. On
// the way it passes through the scored zones shown, nearest first: it sets the indicator before a turn, waits for
// green before a traffic light and until it is through, stops and parks at a stop point with the hazard lights on,
// and gives way to traffic and pedestrians on its path. It plans again from where it stands whenever it drifts off
// the plan or stops against something.
//
// It acts between two frames, once per frame, like a finger on the screen.
class PlannedDriver {
 public:
  // `engine` and `controls` must outlive the driver; `controls` must know the cockpit controls and the gears.
  // With `showPlan`, each plan is drawn on the ground (PlanMarkers).
  PlannedDriver(Engine& engine, const DrivingControls& controls, bool showPlan = false);

  // One look and one set of presses. True once it has parked in the final bay, or made the last pick-up of a
  // garbage round; afterwards nothing is held.
  bool act();
  // True once it has given up: no way into the bay, or too many plans that failed to hold.
  bool failed() const { return phase_ == Phase::Failed; }
  // "at the cockpit routine, waiting to press engine", "driving backward to Levels/Mode1/Level3/FinalBay",
  // "no path to Levels/Mode1/Level3/FinalBay (nearest pose x 1.2, z 14.0, heading 90)", "done".
  std::string where() const;

  // The plan being driven, for drawing it; nullptr before the first.
  const PathFollower* follower() const { return follower_ ? &*follower_ : nullptr; }
  // The machine's time spent planning, and how many plans were made.
  double planningSeconds() const { return planningSeconds_; }
  std::size_t plans() const { return plans_; }

 private:
  enum class Phase { Cockpit, Planning, Shifting, Following, Stopping, AtStopPoint, Parking, PickingUp, Done, Failed };

  void plan(const vehicle::VehicleController& vehicle);
  void shift(const vehicle::VehicleController& vehicle);
  void follow(const vehicle::VehicleController& vehicle);
  void stopThenPlan(const vehicle::VehicleController& vehicle);
  void park(const vehicle::VehicleController& vehicle);
  void waitAtStopPoint(const vehicle::VehicleController& vehicle);
  // Parked at a pick-up stop: the display goes while the truck's arm works, and is back when it may drive on.
  void waitForPickUp();
  // Whether the next zone's traffic light lets the vehicle drive on toward it, `distance` m ahead.
  bool mayPassLight(double distance);
  // Something moving is on the path ahead: it waits, and says so when a wait begins.
  void giveWay(const vehicle::VehicleController& vehicle);
  // The zone ahead has been driven through: the game has taken it (it is no longer shown), or it lies well behind.
  bool through(std::size_t zone) const;
  // Zones behind the vehicle count as passed; the next one's indicator goes on in good time. The speed cap for
  // what lies ahead: a red light before its zone, something to give way to.
  float keepWayRules(const vehicle::VehicleController& vehicle);
  void arrive(const vehicle::VehicleController& vehicle);
  void replan();
  void finish();
  // The first bay shown that it has not parked in yet: hand-over bays come before the final bay.
  std::optional<Bay> nextBay() const;
  // Whether the rear axle, now at `at`, has got nowhere for a while though the vehicle is driven.
  bool stuck(const PlanarPose& at);
  void steer(const vehicle::VehicleController& vehicle, float wanted);
  void setPedals(bool throttle, bool brake);
  void holdStill(const vehicle::VehicleController& vehicle);

  Engine& engine_;
  DriverHands hands_;
  CockpitRoutine cockpit_;
  Phase phase_ = Phase::Cockpit;
  std::optional<Bay> bay_;
  std::set<std::string> parkedIn_;           // the hand-over bays done
  std::set<std::string> passed_;             // the zones passed
  std::vector<Zone> zones_;                  // those the plan passes through, in order
  std::vector<std::size_t> zonePoints_;      // per zone, the plan's point at its centre
  std::vector<Ref<SceneObject>> zoneLamps_;  // per zone, the green lamp watched before a traffic light's zone
  std::vector<Ref<Collider>> moverVolumes_;  // what may move onto the path, looked up with each plan
  std::vector<Ref<Collider>> animated_;      // barrier arms and the like, waited for while in the way
  std::size_t nextZone_ = 0;
  std::optional<std::size_t> indicatedFor_;  // the zone whose indicator was last pressed
  DrivenVehicle driven_;
  std::optional<PathFollower> follower_;
  std::optional<PlanMarkers> markers_;
  std::string failure_;
  double planningSeconds_ = 0.0;
  std::size_t plans_ = 0;
  std::size_t replans_ = 0;
  bool gearChosen_ = false;  // a gear button pressed since the last cockpit routine
  std::optional<double> shiftPressedAt_;
  std::optional<double> stillSince_;         // game time since which the vehicle has got nowhere while driving ...
  PlanarPose stillAt_;                       // ... from here
  std::optional<double> parkedAt_;           // game time of pressing park
  bool displayWentAway_ = false;             // at a pick-up stop: the driving display has gone
  std::optional<double> gaveWayAt_;          // game time it last waited for something moving on the path ahead
  std::optional<double> greenSince_;         // game time the next light turned green (long ago: green when first seen)
  bool lightSeen_ = false;                   // the next light has been watched since the last zone
  std::optional<std::size_t> goingThrough_;  // the light's zone it has set off through on a fresh green
};

}  // namespace curbside::app
