/*
 * Resets the app-wide settings when the menu starts, refreshes the coin balance every frame, and
 * leads to the other scenes and panels. The play button runs a timed chain of toModeSelection,
 * showAd and changeScene, in which each step queues the next through callLater. The other scene
 * buttons share changeAtOnce, which asks for the scene in the same call. Balance and unlock
 * progress live in the preferences, where the menu fills in only what is missing.
 */
#include "game/frontend/main_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/text.h"
#include "game/frontend/coin_text.h"
#include "game/frontend/menu_flow.h"
#include "game/frontend/menu_helpers.h"
#include "game/services/kelvo_ad_handler.h"
#include "game/state/game_constants.h"

namespace curbside::game {

void MainMenu::onStart() {
  setMusicVolume(engine(), kMusicVolume);
  // The play chain waits in scaled seconds, so a scale of 0 carried in from another scene would
  // stall it.
  engine().clock().setTimeScale(1.f);
  AudioSystem::of(engine()).setPaused(false);
  writeFirstRunDefaults();
  engine().app().setScreenOrientation(ScreenOrientation::LandscapeLeft);
  engine().app().setSleepTimeout(AppServices::kNeverSleep);
}

void MainMenu::writeFirstRunDefaults() {
  PreferencesStore& preferences = engine().preferences();
  for (std::string_view key :
       {GameConstants::unlockedLevels, GameConstants::unlockedLevels1, GameConstants::unlockedLevels2}) {
    // Testing the key itself, not its value, keeps a returning player's progress. The 1 means that
    // only the first level is open, the same default the level selection uses when it reads the
    // entry.
    if (!preferences.hasKey(key)) preferences.setInt(key, 1);
  }
  if (!preferences.hasKey(GameConstants::currency)) preferences.setFloat(GameConstants::currency, 0.f);
}

void MainMenu::onFrame() {
  // Reading the store every frame makes a balance changed elsewhere, such as by a claimed reward,
  // appear without any notification. A balance of 12499.6 is rounded and shows as "12,500".
  cash->text = groupedCoinText(engine().preferences().getFloat(GameConstants::currency, 0.f));
  if (GameConstants::get().policyPanelOn && engine().input().keyUp(Key::Escape)) {
    btnSound->play();
    exitPanel->setActive(true);
  }
}

void MainMenu::toModeSelection() {
  btnSound->play();
  // Read while the ads show.
  engine().scenes().readAhead(kModeSelectionScene);
  loading->setActive(true);
  KelvoAdHandler::showMREC();
  callLater("showAd", kAdStepSeconds);
}

void MainMenu::showAd() {
  KelvoAdHandler::showPlayButtonInterstitial();
  callLater("changeScene", kAdStepSeconds);
}

void MainMenu::changeScene() {
  // The rectangle has been up since the tap, and no other step of this class takes it down.
  KelvoAdHandler::hideMREC();
  engine().scenes().load(kModeSelectionScene);
}

void MainMenu::toCharacterSelection() { changeAtOnce(kCharacterSelectionScene, false); }

void MainMenu::toVestSelection() { changeAtOnce(kVestSelectionScene, false); }

void MainMenu::toMaskSelection() { changeAtOnce(kMaskSelectionScene, false); }

void MainMenu::toLevelSelection() { changeAtOnce(kLevelSelectionScene, true); }

void MainMenu::changeAtOnce(const char* scene, bool overlayBeforeAd) {
  btnSound->play();
  if (overlayBeforeAd) loading->setActive(true);
  // The flag only decides which side of this call the overlay goes on: toLevelSelection passes
  // true and raises it first, while the character, vest and mask buttons pass false and raise it
  // afterwards.
  KelvoAdHandler::showPlayButtonInterstitial();
  if (!overlayBeforeAd) loading->setActive(true);
  engine().scenes().load(scene);
}

void MainMenu::RateUs() {
  btnSound->play();
  engine().app().openAddress(GameConstants::get().rateUsLink);
}

void MainMenu::MoreApps() {
  btnSound->play();
  engine().app().openAddress(GameConstants::get().moreAppsLink);
}

void MainMenu::toggleExitScreen(bool val) { exitPanel->setActive(val); }

void MainMenu::YesExit() { engine().quit(); }

// Has the same effect as toggleExitScreen(false).
void MainMenu::NoResumePlay() { exitPanel->setActive(false); }

void MainMenu::registerType(TypeRegistry& types) {
  types.add<MainMenu>("MainMenu")
      .field("btnSound", &MainMenu::btnSound)
      .field("exitPanel", &MainMenu::exitPanel)
      .field("loading", &MainMenu::loading)
      .field("cash", &MainMenu::cash)
      .operation("toModeSelection", &MainMenu::toModeSelection)
      .operation("showAd", &MainMenu::showAd)
      .operation("changeScene", &MainMenu::changeScene)
      .operation("toCharacterSelection", &MainMenu::toCharacterSelection)
      .operation("toVestSelection", &MainMenu::toVestSelection)
      .operation("toMaskSelection", &MainMenu::toMaskSelection)
      .operation("toLevelSelection", &MainMenu::toLevelSelection)
      .operation("RateUs", &MainMenu::RateUs)
      .operation("MoreApps", &MainMenu::MoreApps)
      .operation("toggleExitScreen", &MainMenu::toggleExitScreen)
      .operation("YesExit", &MainMenu::YesExit)
      .operation("NoResumePlay", &MainMenu::NoResumePlay);
}

}  // namespace curbside::game
