/*
 * Puts the chosen vehicle on show once at start, by swapping one material of a renderer or by
 * leaving one object of a list active.
 */
#include "game/frontend/load_player.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/state/game_constants.h"

namespace curbside::game {

void LoadPlayer::onStart() {
  const int vehicle = GameConstants::get().activeCharacter;
  engine().log().info("Start:character: " + std::to_string(vehicle));
  // Vehicle 3 uses entry 2. A vehicle of 0 gives -1, which the cast turns into the largest size_t,
  // so at throws.
  const auto entry = static_cast<std::size_t>(vehicle - 1);
  if (isMaterial) {
    MeshRenderer* renderer = object().getComponent<MeshRenderer>();
    if (!renderer) throw std::logic_error("'" + object().path() + "' has no MeshRenderer to show the vehicle on");
    renderer->setMaterial(static_cast<std::size_t>(MaterialLayerNumber), materialToRender.at(entry));
    return;
  }
  // Hiding them all first makes the result independent of which objects the scene left active.
  for (const Ref<SceneObject>& shown : objectsToRender) shown->setActive(false);
  objectsToRender.at(entry)->setActive(true);
}

void LoadPlayer::registerType(TypeRegistry& types) {
  types.add<LoadPlayer>("LoadPlayer")
      .field("isMaterial", &LoadPlayer::isMaterial)
      .field("MaterialLayerNumber", &LoadPlayer::MaterialLayerNumber)
      .field("materialToRender", &LoadPlayer::materialToRender)
      .field("objectsToRender", &LoadPlayer::objectsToRender);
}

}  // namespace curbside::game
