/*
 * Lets the first controller claim the static instance and outlive scene loads, while later ones
 * remove themselves.
 */
#include "game/frontend/bg_sound_controller.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

void BgSoundController::onLoad() {
  if (instance && instance != this) {
    object().setActive(false);
    object().destroy();
    // Returning here keeps a duplicate from replacing the instance or being kept across loads
    // itself.
    return;
  }
  instance = this;
  engine().scenes().keepAcrossLoads(object());
}

void BgSoundController::registerType(TypeRegistry& types) { types.add<BgSoundController>("BgSoundController"); }

}  // namespace curbside::game
