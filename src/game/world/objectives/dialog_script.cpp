#include "game/world/objectives/dialog_script.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"

namespace curbside::game {

const std::array<std::string_view, 10> DialogScript::kLevelTexts = {
    "Escape Your Cell and Kill All the Guards Blocking Your Way",
    "Go Up the Stairs to Find a Way Out, Kill Any Guard in Your Way!",
    "Kill the Guard in the Guard Room and get the Keys to Prison",
    "The Main Key is Missing, Goto the Control Room and Find a Way to Escape",
    "The Garbage Tunnel is Open Now, Escape Through It!",
    "Find a Way to Escape from the Top of Tower, Kill Any Guard that Gets in Your Way!",
    "Escape the Prison From the Main Gate, Kill all the Guards that get in Your Way",
    "Kill All the Guards that Get in Your Way!",
    "Escape From the Main Gate, Knock Out Any Terrorist in Your Way!",
    "Your Hero has Gone Berserk! Kill 5 Public Civilians!",
};

void DialogScript::onStart() {
  gpm->mainCanvas->setActive(false);
  const int level = GameConstants::get().activeLevel;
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
