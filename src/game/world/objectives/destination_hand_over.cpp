// The hand-over bay of DestinationPoint: the first vehicle stays parked in it and the player takes the wheel of
// the level's second vehicle (or of the same one again, in levels without a second vehicle).

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/state/game_constants.h"
#include "game/world/objectives/destination_point.h"
#include "game/world/objectives/dialog_script.h"
#include "game/world/props/rotate_around.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game {

namespace {

// The two-vehicle levels (all in the parking mode), the loader's field holding each one's second vehicle, and the
// top-view angle (Euler degrees) the vehicle camera takes for it.
struct SecondVehicle {
  int level;
  Ref<SceneObject> LevelManager::*vehicle;
  const char* fieldName;
  glm::vec3 topViewAngle;
};

const std::array<SecondVehicle, 6> kSecondVehicles = {{
    {15, &LevelManager::lvl15car, "lvl15car", {35.f, 180.f, 0.f}},
    {16, &LevelManager::lvl16car, "lvl16car", {35.f, 270.f, 0.f}},
    {19, &LevelManager::lvl19car, "lvl19car", {35.f, 180.f, 0.f}},
    {22, &LevelManager::lvl22car, "lvl22car", {35.f, 180.f, 0.f}},
    {28, &LevelManager::lvl28car, "lvl28car", {35.f, -90.f, 0.f}},
    {29, &LevelManager::lvl29car, "lvl29car", {35.f, 180.f, 0.f}},
}};

const SecondVehicle* secondVehicleOfLevel(int level) {
  for (const SecondVehicle& entry : kSecondVehicles) {
    if (entry.level == level) return &entry;
  }
  return nullptr;
}

}  // namespace

void DestinationPoint::handOver(Collider& other) {
  engine().log().info("player triggered");
  freezeVehicleOf(other);
  openNextDestination();
  showSecondCarDialog();
  GamePlayManager& manager = *gpm;
  manager.playerController().acceptsDriverInput = false;
  vehicle::VehicleSystem& vehicles = vehicle::VehicleSystem::of(engine());
  vehicles.deregisterPlayerVehicle();
  // The cockpit asks for seat belt and engine again before the selector comes back.
  manager.gearTransmission->setActive(false);
  manager.seatBeltBtn->setActive(true);
  const int level = GameConstants::get().activeLevel;
  if (SceneObject* secondVehicle = secondVehicleOf(level)) {
    passToSecondVehicle(*secondVehicle, secondVehicleOfLevel(level)->topViewAngle);
  }
  vehicles.registerPlayerVehicle(manager.playerController());
  setGearHint("isDrive", true);
  manager.playerController().acceptsDriverInput = true;
  mainCamera().target = manager.player;
  callLater("UIActive", kUIActiveSeconds);
  oneTimeCheck = true;
}

void DestinationPoint::openNextDestination() {
  if (!nextDestination) {
    reportSceneError("a hand-over bay without a nextDestination opens no final bay");
    return;
  }
  nextDestination->setActive(true);
}

SceneObject* DestinationPoint::secondVehicleOf(int level) {
  const SecondVehicle* second = secondVehicleOfLevel(level);
  if (!second) return nullptr;
  const char* field = second->fieldName;
  SceneObject* vehicle = ((*gpm->lm).*second->vehicle).get();
  if (!vehicle) {
    reportSceneError(std::string("LevelManager has no ") + field + "; the same vehicle drives on");
  } else if (!vehicle->getComponent<vehicle::VehicleController>()) {
    reportSceneError(std::string(field) + " '" + vehicle->path() +
                     "' has no VehicleController; the same vehicle drives on");
    vehicle = nullptr;
  }
  return vehicle;
}

void DestinationPoint::showSecondCarDialog() {
  SceneObject& dialog = *gpm->dialogScript;
  dialog.setActive(true);
  requiredComponent<DialogScript>(dialog, "DialogScript").dialogText->text = "Park Second Car on Point !!";
}

void DestinationPoint::passToSecondVehicle(SceneObject& secondVehicle, const glm::vec3& topViewAngle) {
  gpm->player = secondVehicle;
  requiredComponent<vehicle::VehicleController>(secondVehicle, "VehicleController").setEnabled(true);
  mainCamera().topViewAngle = topViewAngle;
  // The final camera orbits the second vehicle once it is parked in its own final bay.
  SceneObject& finalCam = *gpm->finalCam;
  finalCam.setParent(&secondVehicle);
  requiredComponent<RotateAround>(finalCam, "RotateAround").target = secondVehicle;
  finalCam.transform().setLocalPosition(kSecondVehicleFinalCamPosition);
}

}  // namespace curbside::game
