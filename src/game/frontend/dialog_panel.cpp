/*
 * Dismisses a panel by playing its click sound and then deactivating the object that this
 * component sits on, which hides the panel.
 */
#include "game/frontend/dialog_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

void DialogPanel::close() {
  btnSound->play();
  object().setActive(false);
}

void DialogPanel::registerType(TypeRegistry& types) {
  types.add<DialogPanel>("DialogPanel")
      .field("btnSound", &DialogPanel::btnSound)
      .operation("close", &DialogPanel::close);
}

}  // namespace curbside::game
