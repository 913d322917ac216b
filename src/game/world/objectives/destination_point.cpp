/*
 * Runs one zone of a level, with the object's tag choosing the behaviour. Contacts of player
 * colliders arrive through onTriggerStay, which handles the two bays and the stop point, and
 * through onTriggerExit, which resets the final bay's display or scores a turn or signal zone. The
 * flags oneTimeCheck, twoTimeCheck and turnCheck keep repeated contacts from repeating one-off
 * steps. Score, cameras, canvas and gear hints are reached through gpm, which must be set before
 * these events arrive. Follow-up steps are queued with callLater under operation names that
 * registerType declares.
 */
#include "game/world/objectives/destination_point.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"
#include "game/state/scene_tags.h"
#include "game/world/objectives/destination_finish.h"
#include "game/world/objectives/dialog_script.h"
#include "game/world/props/my_look_at.h"
#include "game/world/props/rotate_around.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game {

namespace {

// The zones scored when the player leaves them, by a flag of the game state.
struct ScoringZone {
  std::string_view tag;
  // A pointer to member, so the constant table names the flag and its value is read only when the
  // player leaves the zone.
  bool GameConstants::*flag;
  std::string_view givenLine;
  std::string_view missedLine;
  bool switchesIndicatorsOff;  // the indicator has to be set again for the next turn
};

constexpr ScoringZone kScoringZones[] = {
    {tags::kLeftTurn, &GameConstants::leftCheck, "leftExitTUrnON", "leftExitTUrnOFF", true},
    {tags::kRightTurn, &GameConstants::rightCheck, "rightExitTUrnON", "rightExitTUrnOFF", true},
    {tags::kSignalZone, &GameConstants::signalSignCheck, "singalExitTUrnON", "singalExitTUrnOFF", false},
};

const ScoringZone* scoringZoneTagged(const SceneObject& zone) {
  for (const ScoringZone& kind : kScoringZones) {
    if (zone.compareTag(kind.tag)) return &kind;
  }
  return nullptr;
}

bool isPlayer(const Collider& collider) { return collider.object().compareTag(tags::kPlayer); }

// What a zone reaches through the gameplay manager: every zone turns the arrows toward itself and may set the gear
// hints through the main camera's view, and a hand-over bay also writes the dialog and moves the final camera over
// to the second vehicle.
void requireZoneParts(const DestinationPoint& zone, LoadContext& where) {
  // Without a manager there is nothing to look through, so the part checks are skipped.
  if (!zone.gpm) return;
  requireParts<MyLookAt>(zone.gpm->arrow, where);
  requireParts<vehicle::VehicleCamera>(zone.gpm->mainCam, where);
  if (!zone.object().compareTag(tags::kHandOverBay)) return;
  requireParts<DialogScript>(zone.gpm->dialogScript, where);
  requireParts<RotateAround>(zone.gpm->finalCam, where);
}

// Accepts the tags that the two trigger handlers act on. A new kind of zone must be added here as
// well, or onStart reports it as unknown.
bool isZoneKind(const SceneObject& zone) {
  for (std::string_view tag : {tags::kFinalBay, tags::kHandOverBay, tags::kStopPoint}) {
    if (zone.compareTag(tag)) return true;
  }
  return scoringZoneTagged(zone) != nullptr;
}

}  // namespace

void DestinationPoint::onStart() {
  // Each zone that starts takes over all the arrows, so they point to the zone whose onStart ran
  // last.
  for (const Ref<SceneObject>& arrow : gpm->arrow) {
    requiredComponent<MyLookAt>(*arrow, "MyLookAt").target = object();
  }
  if (!isZoneKind(object())) {
    reportSceneError("the tag '" + object().tag() +
                     "' names no kind of zone (End, checkPoint, Hazard, Left, Right, Signal); it does nothing");
  }
}

void DestinationPoint::onTriggerStay(Collider& other) {
  if (!isPlayer(other)) return;
  if (object().compareTag(tags::kFinalBay)) {
    stayInFinalBay(other);
  } else if (object().compareTag(tags::kHandOverBay)) {
    stayInHandOverBay(other);
  } else if (object().compareTag(tags::kStopPoint)) {
    stayAtStopPoint();
  }
}

void DestinationPoint::onTriggerExit(Collider& other) {
  if (!isPlayer(other)) return;
  if (object().compareTag(tags::kFinalBay)) {
    leaveFinalBay();
  } else if (!turnCheck && scoringZoneTagged(object())) {
    leaveScoringZone();
  }
}

void DestinationPoint::stayInFinalBay(Collider& other) {
  changeFinish();
  setGearHint("isPark", true);
  // The marking and the hint above are refreshed on each contact, parked or not; the steps below
  // run once, on the first contact with the vehicle in neutral.
  if (!playerParked() || oneTimeCheck) return;
  engine().log().info("player triggered");
  freezeVehicleOf(other);
  gpm->finalCam->setActive(true);
  gpm->mainCanvas->setActive(false);
  gpm->carController->setActive(false);
  // Until this runs, the final camera shows the parked vehicle without the canvas. Complete then
  // hides that camera and brings the canvas back through completeLevel.
  callLater("Complete", kCompleteSeconds);
  oneTimeCheck = true;
}

void DestinationPoint::stayInHandOverBay(Collider& other) {
  changeFinish();
  // Only the first contact sets the hint, so contacts after handOver do not touch isPark again.
  if (!twoTimeCheck) {
    setGearHint("isPark", true);
    twoTimeCheck = true;
  }
  // handOver sets oneTimeCheck as its last step, which keeps later contacts from passing the wheel
  // on a second time.
  if (playerParked() && !oneTimeCheck) handOver(other);
}

void DestinationPoint::stayAtStopPoint() {
  if (!oneTimeCheck) changeFinish();
  if (!twoTimeCheck) {
    setGearHint("isPark", true);
    twoTimeCheck = true;
  }
  // givePoints sets turnCheck, so the stop is scored once even if further contacts arrive while
  // the vehicle is still in neutral.
  if (turnCheck || !playerParked()) return;
  // Unlike the turn and signal zones, a stop is scored on parking, not on leaving, and asks for
  // the hazard lights.
  givePoints(GameConstants::get().hazardCheck, "hazardExitTUrnON", "hazardExitTUrnOFF");
  object().setActive(false);
  callLater("indicatorsOFF", kIndicatorsOffSeconds);
  oneTimeCheck = true;
  setGearHint("isDrive", true);
  // Counts the stop whether or not the hazard lights were on; they affect only the score.
  ++GameConstants::get().stopPoints;
  objHide->setActive(false);
  gpm->taaSound->play();
}

void DestinationPoint::leaveFinalBay() {
  // Undoes the two steps that stayInFinalBay repeats, so driving out and back in shows them
  // afresh.
  changeFinish1();
  setGearHint("isPark", false);
}

void DestinationPoint::leaveScoringZone() {
  // The lookup cannot give null here, because onTriggerExit has already matched the tag.
  const ScoringZone& kind = *scoringZoneTagged(object());
  // The flag counts as it stands at the exit. Setting left and then the hazard lights still earns
  // the full points in a Left zone, since applyIndicatorState leaves leftCheck true for state 3.
  givePoints(GameConstants::get().*kind.flag, kind.givenLine, kind.missedLine);
  object().setActive(false);
  if (kind.switchesIndicatorsOff) callLater("indicatorsOFF", kIndicatorsOffSeconds);
}

void DestinationPoint::givePoints(bool given, std::string_view givenLine, std::string_view missedLine) {
  gpm->score += given ? kPointsWithSignal : kPointsWithoutSignal;
  engine().log().info(given ? givenLine : missedLine);
  // Set for either outcome, so a missed signal cannot be made good by driving through again.
  turnCheck = true;
}

void DestinationPoint::freezeVehicleOf(Collider& other) {
  // A trigger reports only colliders that move with a body.
  other.body()->setKinematic(true);
}

bool DestinationPoint::playerParked() {
  const vehicle::VehicleController* vehicle = vehicle::VehicleSystem::of(engine()).activePlayerVehicle();
  // Parked means in neutral; speed and position within the zone are not examined. With no active
  // player vehicle the answer is false.
  return vehicle && vehicle->neutralGear;
}

vehicle::VehicleCamera& DestinationPoint::mainCamera() {
  return requiredComponent<vehicle::VehicleCamera>(*gpm->mainCam, "VehicleCamera");
}

void DestinationPoint::setGearHint(std::string_view hint, bool value) { gpm->gearAnimator().setBool(hint, value); }

void DestinationPoint::changeFinish() { showOnMarking(materialToSticker); }

void DestinationPoint::changeFinish1() { showOnMarking(materialToStickerOrg); }

void DestinationPoint::showOnMarking(const Material& material) {
  // The material is tried on each call, but a missing marking is logged only once per zone, since
  // the stay handlers call this repeatedly.
  if (showOnFinishSticker(FinishSticker, material) || markingReported_) return;
  markingReported_ = true;
  reportSceneError("FinishSticker has no marking with a mesh renderer; the zone works without showing it");
}

void DestinationPoint::reportSceneError(const std::string& problem) {
  engine().log().error("DestinationPoint on '" + object().path() + "': " + problem);
}

void DestinationPoint::indicatorsOFF() {
  vehicle::VehicleController* vehicle = vehicle::VehicleSystem::of(engine()).activePlayerVehicle();
  // The vehicle is looked up when the delay ends, so the change reaches whichever one is active
  // then, or nothing if there is none.
  if (vehicle) vehicle->indicatorState = IndicatorsOn1::Off;
}

void DestinationPoint::UIActive() { gpm->mainCanvas->setActive(true); }

void DestinationPoint::Complete() { completeLevel(*gpm); }

void DestinationPoint::LevelFail() { failLevel(*gpm); }

void DestinationPoint::registerType(TypeRegistry& types) {
  // The operation names are the strings passed to callLater, so renaming one means changing both
  // places. The three check flags are fields too, so scene data can start a zone with a step
  // already marked as done.
  types.add<DestinationPoint>("DestinationPoint")
      .check(requireZoneParts)
      .field("gpm", &DestinationPoint::gpm)
      .field("materialToRender", &DestinationPoint::materialToRender)
      .field("FinishSticker", &DestinationPoint::FinishSticker, Needs<MeshRenderer>{})
      .field("materialToSticker", &DestinationPoint::materialToSticker)
      .field("materialToStickerOrg", &DestinationPoint::materialToStickerOrg)
      .field("objHide", &DestinationPoint::objHide)
      .field("nextDestination", &DestinationPoint::nextDestination)
      .field("isAnimator", &DestinationPoint::isAnimator)
      .field("oneTimeCheck", &DestinationPoint::oneTimeCheck)
      .field("turnCheck", &DestinationPoint::turnCheck)
      .field("twoTimeCheck", &DestinationPoint::twoTimeCheck)
      .operation("changeFinish", &DestinationPoint::changeFinish)
      .operation("changeFinish1", &DestinationPoint::changeFinish1)
      .operation("indicatorsOFF", &DestinationPoint::indicatorsOFF)
      .operation("UIActive", &DestinationPoint::UIActive)
      .operation("Complete", &DestinationPoint::Complete)
      .operation("LevelFail", &DestinationPoint::LevelFail);
}

}  // namespace curbside::game
