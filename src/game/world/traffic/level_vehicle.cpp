/*
 * Hands the player's role to this object when it starts: the completion camera, the manager's
 * player entry, the registered controller and the chase view all turn from the chosen vehicle to
 * this one.
 */
#include "game/world/traffic/level_vehicle.h"

#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/gameplay/game_play_manager.h"
#include "game/world/props/rotate_around.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game {

void LevelVehicle::onStart() {
  GamePlayManager& manager = *gpm;
  SceneObject& chosen = *manager.player;
  // This object is already the player; going on would switch it off below.
  if (&chosen == &object()) return;
  SceneObject& finalCam = *manager.finalCam;
  finalCam.setParent(&object(), false);
  // Counted from the new parent, so it has to follow setParent.
  finalCam.transform().setLocalPosition(finalCamPosition);
  // RotateAround reads its target once, in its own onStart, so this must be set before the
  // completion camera first activates.
  requiredComponent<RotateAround>(finalCam, "RotateAround").target = object();
  chosen.setActive(false);
  manager.player = object();
  vehicle::VehicleSystem::of(engine()).registerPlayerVehicle(manager.playerController());
  vehicle::VehicleCamera& camera = requiredComponent<vehicle::VehicleCamera>(*manager.mainCam, "VehicleCamera");
  camera.target = object();
  camera.chaseDistance = chaseDistance;
  camera.chaseHeight = chaseHeight;
}

void LevelVehicle::registerType(TypeRegistry& types) {
  types.add<LevelVehicle>("LevelVehicle")
      .field("gpm", &LevelVehicle::gpm)
      .field("finalCamPosition", &LevelVehicle::finalCamPosition)
      .field("chaseDistance", &LevelVehicle::chaseDistance)
      .field("chaseHeight", &LevelVehicle::chaseHeight);
}

}  // namespace curbside::game
