/*
 * Waits for the player's vehicle to park inside the volume, then runs the scene's configured
 * actions once. onTriggerStay repeats the test while a collider is inside, and `done` closes it
 * after the first success.
 */
#include "game/world/objectives/parked_actions.h"

#include "engine/core/engine.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/scene_tags.h"
#include "game/world/props/my_look_at.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game {

void ParkedActions::onStart() {
  for (const Ref<SceneObject>& arrow : gpm->arrow) requiredComponent<MyLookAt>(*arrow, "MyLookAt").target = object();
}

void ParkedActions::onTriggerStay(Collider& other) {
  if (done || !other.object().compareTag(tags::kPlayer)) return;
  const vehicle::VehicleController* vehicle = vehicle::VehicleSystem::of(engine()).activePlayerVehicle();
  // Without an active vehicle or with the flag unset, `done` stays false, so a later step can
  // still start the actions.
  if (!vehicle || !vehicle->neutralGear) return;
  // Set before run, so a further trigger report, such as one from the vehicle's second collider,
  // cannot repeat the actions.
  done = true;
  run();
}

// An object in both lists ends up hidden, because `hide` is applied second.
void ParkedActions::run() {
  for (const Ref<SceneObject>& shown : show) shown->setActive(true);
  for (const Ref<SceneObject>& hidden : hide) hidden->setActive(false);
  if (freezePlayer) gpm->playerBody().setKinematic(true);
  for (const OperationCall& call : onParked) call.invoke(engine().types());
}

void ParkedActions::registerType(TypeRegistry& types) {
  types.add<ParkedActions>("ParkedActions")
      .field("gpm", &ParkedActions::gpm)
      .field("show", &ParkedActions::show)
      .field("hide", &ParkedActions::hide)
      .field("freezePlayer", &ParkedActions::freezePlayer)
      .field("onParked", &ParkedActions::onParked)
      .field("done", &ParkedActions::done);
}

}  // namespace curbside::game
