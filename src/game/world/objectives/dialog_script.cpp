/*
 * Shows the current level's message over the driving display. Starting hides mainCanvas and picks
 * the text; hideDialog, registered as an operation, reverses the canvas change.
 */
#include "game/world/objectives/dialog_script.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"

namespace curbside::game {

void DialogScript::onStart() {
  gpm->mainCanvas->setActive(false);
  const int level = GameConstants::get().activeLevel;
  // The range is tested before the 1-based level becomes an index: level 10 reads element 9, level
  // 11 leaves dialogText alone.
  if (level >= 1 && level <= static_cast<int>(kLevelTexts.size())) {
    dialogText->text = std::string(kLevelTexts[static_cast<std::size_t>(level - 1)]);
  }
}

void DialogScript::hideDialog() {
  object().setActive(false);
  gpm->mainCanvas->setActive(true);
}

void DialogScript::registerType(TypeRegistry& types) {
  types.add<DialogScript>("DialogScript")
      .field("dialogText", &DialogScript::dialogText)
      .field("gpm", &DialogScript::gpm)
      .operation("hideDialog", &DialogScript::hideDialog);
}

}  // namespace curbside::game
