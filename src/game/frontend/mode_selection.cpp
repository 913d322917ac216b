/*
 * Opens the modes the player has earned when the scene starts, then carries a mode press to the
 * level list as a timed chain. SelectMode stores the mode, toLevelSelection shows the loading
 * panel and the ad, and showAd and changeScene follow one delay apart through callLater. The links
 * of that chain are strings, so renaming showAd or changeScene means changing the callLater
 * argument and the registered name too.
 */
#include "game/frontend/mode_selection.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/button.h"
#include "game/frontend/menu_flow.h"
#include "game/frontend/menu_helpers.h"
#include "game/services/kelvo_ad_handler.h"
#include "game/state/game_constants.h"

namespace curbside::game {

void ModeSelection::onStart() {
  openModeIfReached(GameConstants::unlockedLevels, 0, 2);
  openModeIfReached(GameConstants::unlockedLevels1, 1, 3);
  engine().app().setScreenOrientation(ScreenOrientation::LandscapeLeft);
  KelvoAdHandler::showBanner();
}

// A missing entry reads as 0 and keeps the mode closed; a stored 9 returns early, a stored 10
// passes. Only then are the entries looked up, and at() throws if `locks` is too short, so the
// list needs entries 0 to 3.
void ModeSelection::openModeIfReached(std::string_view unlockKey, std::size_t lockEntry, std::size_t buttonEntry) {
  if (engine().preferences().getInt(unlockKey, 0) < kLevelThatOpensNextMode) return;
  locks.at(lockEntry)->setActive(false);
  buttonOn(*locks.at(buttonEntry)).interactable = true;
}

void ModeSelection::SelectMode(int num) {
  // The level list of a mode that does not exist could not be shown: the press does nothing.
  if (!unlockKeyForMode(num)) {
    engine().log().error("ModeSelection.SelectMode: there is no mode " + std::to_string(num));
    return;
  }
  GameConstants::get().activeMode = num;
  toLevelSelection();
}

void ModeSelection::toLevelSelection() {
  btnSound->play();
  // Read while the ads show.
  engine().scenes().readAhead(kLevelSelectionScene);
  loading->setActive(true);
  KelvoAdHandler::showMREC();
  callLater("showAd", kAdStepSeconds);
}

void ModeSelection::showAd() { callLater("changeScene", kAdStepSeconds); }

void ModeSelection::changeScene() {
  KelvoAdHandler::hideMREC();
  engine().scenes().load(kLevelSelectionScene);
}

void ModeSelection::toMainMenu() {
  btnSound->play();
  engine().scenes().load(kMainMenuScene);
}

void ModeSelection::registerType(TypeRegistry& types) {
  types.add<ModeSelection>("ModeSelection")
      .field("btnSound", &ModeSelection::btnSound)
      .field("loading", &ModeSelection::loading)
      .field("locks", &ModeSelection::locks)
      .operation("SelectMode", &ModeSelection::SelectMode)
      .operation("toLevelSelection", &ModeSelection::toLevelSelection)
      .operation("showAd", &ModeSelection::showAd)
      .operation("changeScene", &ModeSelection::changeScene)
      .operation("toMainMenu", &ModeSelection::toMainMenu);
}

}  // namespace curbside::game
