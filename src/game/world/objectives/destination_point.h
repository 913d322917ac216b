#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "engine/render/material.h"
#include "vehicle/indicator_state.h"

namespace curbside {
class Collider;
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::vehicle {
class VehicleCamera;
}

namespace curbside::game {

class GamePlayManager;

// The objective marker of a level: a trigger volume whose kind is the tag of its own object.
//   "End"         final bay: parked in it, the vehicle freezes and the level completes kCompleteSeconds later
//   "checkPoint"  hand-over bay: parked in it, the next zone opens and control passes to the level's second vehicle
//   "Hazard"      stop point: parked in it, the stop is counted and scored by the hazard lights
//   "Left"/"Right" turn zones: scored on leaving, by the matching indicator
//   "Signal"      traffic-light zone: scored on leaving, by the light's colour
// Only colliders whose own object is tagged "Player" count. Parked means the active player vehicle's neutral-gear
// flag is set; with no active player vehicle nothing counts as parked. Points go to the gameplay manager's score:
// kPointsWithSignal when the player did the right thing, kPointsWithoutSignal otherwise; no zone fails the level.
//
// A zone is single-use for the life of the scene: its flags are only ever set, and scoring zones deactivate
// themselves once they have scored. A vehicle with several colliders reports once per collider and step; the flags
// make every outcome happen once. Delays are scaled calls of its own operations, so a pause postpones them, and
// they still run after the zone has deactivated itself.
class DestinationPoint : public Behaviour {
 public:
  // The vehicle controller's indicator states under the name scene data uses here: Off 0, Right 1, Left 2, All 3
  // (the hazard lights).
  using IndicatorsOn1 = vehicle::IndicatorState;

  Ref<GamePlayManager> gpm;
  Material materialToRender;                    // scene data only
  std::vector<Ref<SceneObject>> FinishSticker;  // the floor marking; element 0 carries its mesh renderer
  Material materialToSticker;                   // shown on the marking while the vehicle is inside
  Material materialToStickerOrg;                // the marking's own look, put back when the vehicle leaves a final bay
  Ref<SceneObject> objHide;                     // hidden when a stop point counts its stop
  Ref<SceneObject> nextDestination;             // the zone a hand-over bay opens
  bool isAnimator = false;                      // scene data only
  bool oneTimeCheck = false;  // the main action has run: completion scheduled, hand-over done, stop counted
  bool turnCheck = false;     // the zone has given its points
  bool twoTimeCheck = false;  // the park hint of a hand-over bay or stop point has been raised

  static constexpr double kCompleteSeconds = 6.5;
  static constexpr double kUIActiveSeconds = 0.1;
  static constexpr double kIndicatorsOffSeconds = 0.2;
  static constexpr int kPointsWithSignal = 10;
  static constexpr int kPointsWithoutSignal = 5;
  // m, where the final camera sits on the second vehicle of a hand-over level, in that vehicle's frame.
  static constexpr glm::vec3 kSecondVehicleFinalCamPosition{4.34f, 2.26f, -1.35f};

  // Every zone turns the guidance arrows toward itself when it starts: the zone that started last wins. A tag that
  // names no kind of zone is reported then, once.
  void onStart() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void changeFinish();   // the marking shows materialToSticker
  void changeFinish1();  // the marking shows materialToStickerOrg
  void indicatorsOFF();  // the active player vehicle's indicators go Off; nothing without an active player vehicle
  void UIActive();       // the driving display comes back after a hand-over
  void Complete();
  void LevelFail();  // for the scene: no zone calls it

  static void registerType(TypeRegistry& types);

 private:
  void stayInFinalBay(Collider& other);
  void stayInHandOverBay(Collider& other);
  void stayAtStopPoint();
  void leaveFinalBay();
  void leaveScoringZone();

  void handOver(Collider& other);
  void openNextDestination();
  // The level's second vehicle, or null when the scene lacks it (reported): the same vehicle then drives on.
  SceneObject* secondVehicleOf(int level);
  void passToSecondVehicle(SceneObject& secondVehicle, const glm::vec3& topViewAngle);
  void showSecondCarDialog();

  // Adds the points for a signal that was given (`given`) or not, writes the matching line and sets turnCheck.
  void givePoints(bool given, std::string_view givenLine, std::string_view missedLine);
  // The vehicle stops where it stands: the body found on the collider's object or its nearest parent turns
  // kinematic.
  void freezeVehicleOf(Collider& other);
  // A missing marking is reported once; the zone works on without showing it.
  void showOnMarking(const Material& material);
  void reportSceneError(const std::string& problem);
  bool playerParked();
  vehicle::VehicleCamera& mainCamera();
  void setGearHint(std::string_view hint, bool value);

  bool markingReported_ = false;
};

}  // namespace curbside::game
