/*
 * Shows the active mode's level grid, sets the locks and level buttons from stored progress, and
 * leads on to other scenes. A tap on a level enters selectLevel, which checks the level against
 * the active mode's key; an open level then passes through LoadScreen, showAd and changeScene,
 * each queueing the next by name, and ends in a routine that loads the scene. The other scene
 * buttons skip this chain and load directly. Progress is one integer per mode in the preferences,
 * which this code reads and never writes.
 */
#include "game/frontend/level_selection.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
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

namespace {
// What the asynchronous load reports while its scene is built and waits to be let in.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void LevelSelection::onStart() {
  // Modes count from 1 and the list from 0, so mode 2 activates entry 1; a mode without an entry
  // makes at throw std::out_of_range. The other grids stay as the scene has them.
  modes.at(static_cast<std::size_t>(GameConstants::get().activeMode - 1))->setActive(true);
  AudioSystem::of(engine()).setPaused(false);
  checkLevelsAreLocked();
  // The delays of the level chain run in scaled seconds, so a scale of 0 carried into this scene
  // would keep them from running out.
  engine().clock().setTimeScale(1.f);
  engine().app().setScreenOrientation(ScreenOrientation::LandscapeLeft);
}

bool LevelSelection::isOpen(std::string_view unlockKey, int level) const {
  // The stored number is the highest open level: with 4 stored, levels 1 to 4 pass and level 5
  // does not. A missing entry reads as 1, so the first level is open without any stored progress.
  return engine().preferences().getInt(unlockKey, 1) >= level;
}

bool LevelSelection::checkIfLocked(int leveltoCheck) const {
  return isOpen(GameConstants::unlockedLevels, leveltoCheck);
}

bool LevelSelection::checkIfLocked1(int leveltoCheck) const {
  return isOpen(GameConstants::unlockedLevels1, leveltoCheck);
}

bool LevelSelection::checkIfLocked2(int leveltoCheck) const {
  return isOpen(GameConstants::unlockedLevels2, leveltoCheck);
}

void LevelSelection::checkLevelsAreLocked() {
  showLocks(locks, GameConstants::unlockedLevels);
  showLocks(locks1, GameConstants::unlockedLevels1);
  showLocks(locks2, GameConstants::unlockedLevels2);
}

void LevelSelection::showLocks(const std::vector<Ref<SceneObject>>& levelLocks, std::string_view unlockKey) {
  for (std::size_t i = 0; i < levelLocks.size(); ++i) {
    SceneObject& lock = *levelLocks[i];
    if (!lock.parent()) throw std::logic_error("the lock '" + lock.path() + "' has no level button above it");
    Button& button = buttonOn(*lock.parent());
    // Entry i stands for level i + 1: with 3 stored, entry 2 asks for level 3 and opens, while
    // entry 3 asks for level 4 and stays locked.
    if (isOpen(unlockKey, static_cast<int>(i) + 1)) {
      lock.setActive(false);
      button.interactable = true;
    } else {
      // Only the button changes here. The lock image is not switched on, so the scene must have it
      // active from the start.
      button.interactable = false;
    }
  }
}

void LevelSelection::selectLevel(int num) {
  btnSound->play();
  bool open = false;
  // Each mode is checked against its own key. A mode other than 1 to 3 leaves open false, so the
  // tap does nothing beyond the click.
  switch (GameConstants::get().activeMode) {
    case 1:
      open = checkIfLocked(num);
      break;
    case 2:
      open = checkIfLocked1(num);
      break;
    case 3:
      open = checkIfLocked2(num);
      break;
    default:
      break;
  }
  if (!open) return;
  LoadScreen();
  // LoadScreen only queues the scene change, two steps of 1.5 s ahead, so the level is in place
  // before the next scene loads.
  GameConstants::get().activeLevel = num;
}

void LevelSelection::LoadScreen() {
  btnSound->play();
  // Read while the ads show.
  engine().scenes().readAhead(kVehicleSelectionScene);
  loading->setActive(true);
  KelvoAdHandler::showMREC();
  callLater("showAd", kAdStepSeconds);
}

void LevelSelection::showAd() { callLater("changeScene", kAdStepSeconds); }

void LevelSelection::changeScene() {
  KelvoAdHandler::hideMREC();
  startRoutine(loadedScreen());
}

Routine LevelSelection::loadedScreen() {
  async = engine().scenes().loadAsync(kVehicleSelectionScene);
  async->setActivationAllowed(true);
  while (!async->done()) {
    if (async->progress() == kLoadedProgress) {
      async->setActivationAllowed(true);
      engine().log().info("1");
    }
    // Yielding once per pass lets the frame finish; without it the loop would spin inside a single
    // frame.
    co_await nextFrame();
  }
}

void LevelSelection::toGamePlay() {
  btnSound->play();
  loading->setActive(true);
  engine().scenes().load(kGamePlayScene);
}

void LevelSelection::toCharacterSelection() { changeAtOnce(kCharacterSelectionScene); }

void LevelSelection::toVehicleSelection() { changeAtOnce(kVehicleSelectionScene); }

void LevelSelection::toModeSelection() { changeAtOnce(kModeSelectionScene); }

void LevelSelection::toMainMenu() { changeAtOnce(kMainMenuScene); }

void LevelSelection::changeAtOnce(const char* scene) {
  btnSound->play();
  engine().scenes().load(scene);
}

void LevelSelection::registerType(TypeRegistry& types) {
  types.add<LevelSelection>("LevelSelection")
      .field("btnSound", &LevelSelection::btnSound)
      .field("loading", &LevelSelection::loading)
      .field("modes", &LevelSelection::modes)
      .field("locks", &LevelSelection::locks)
      .field("locks1", &LevelSelection::locks1)
      .field("locks2", &LevelSelection::locks2)
      .operation("selectLevel", &LevelSelection::selectLevel)
      .operation("checkLevelsAreLocked", &LevelSelection::checkLevelsAreLocked)
      .operation("LoadScreen", &LevelSelection::LoadScreen)
      .operation("showAd", &LevelSelection::showAd)
      .operation("changeScene", &LevelSelection::changeScene)
      .operation("toGamePlay", &LevelSelection::toGamePlay)
      .operation("toCharacterSelection", &LevelSelection::toCharacterSelection)
      .operation("toVehicleSelection", &LevelSelection::toVehicleSelection)
      .operation("toModeSelection", &LevelSelection::toModeSelection)
      .operation("toMainMenu", &LevelSelection::toMainMenu);
}

}  // namespace curbside::game
