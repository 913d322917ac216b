/*
 * Answers the back button by playing its sound and then loading the main menu.
 */
#include "game/frontend/back_to_main_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_builder.h"
#include "game/frontend/menu_flow.h"

namespace curbside::game {

void BackToMainMenu::toMainMenu() {
  // The sound is used without a test, so the scene data has to set btnSound before this operation
  // is called.
  btnSound->play();
  engine().scenes().load(kMainMenuScene);
}

void BackToMainMenu::registerType(TypeRegistry& types) {
  types.add<BackToMainMenu>("BackToMainMenu")
      .field("btnSound", &BackToMainMenu::btnSound)
      .operation("toMainMenu", &BackToMainMenu::toMainMenu);
}

}  // namespace curbside::game
