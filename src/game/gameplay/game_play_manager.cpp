/*
 * Runs one attempt at a level from scene load to the way out: it prepares the attempt, pays and
 * records a completion, stops the clock on a failure, and loads the next scene. GameConstants
 * carries activeMode and activeLevel from scene to scene, while coins and unlocked levels live in
 * the preferences. LevelComplete moves activeLevel on before any button is pressed, so the
 * continue and restart methods start from a level number that may already name the next level, or
 * one past the mode's end. The route to the main menu is a delayed chain from toMainMenu through
 * showAd to changeScene.
 */
#include "game/gameplay/game_play_manager.h"

#include <sstream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/level_catalogue.h"
#include "game/gameplay/level_manager.h"
#include "game/services/analytics.h"
#include "game/services/kelvo_ad_handler.h"
#include "game/state/game_constants.h"
#include "game/state/player_settings.h"
#include "game/state/scene_tags.h"
#include "vehicle/vehicle_camera.h"

namespace curbside::game {

namespace {

constexpr char kGamePlayScene[] = "GamePlay";
constexpr char kMainMenuScene[] = "MainMenu";
constexpr char kLevelSelectionScene[] = "LevelSelection";
constexpr char kVehicleSelectionScene[] = "VehicleSelection";
constexpr char kCharacterSelectionScene[] = "CharacterSelection";

// The menu music survives into the gameplay scene; a scene started on its own has none.
void silenceMenuMusic(Engine& engine) {
  // Muted, not stopped. Either the tagged object or its AudioSource may be absent, and then
  // nothing happens.
  SceneObject* music = engine.scenes().findWithTag(tags::kMenuMusic);
  AudioSource* source = music ? music->getComponent<AudioSource>() : nullptr;
  if (source) source->setVolume(0.f);
}

// After the last level of a mode is completed activeLevel names a level the mode does not have, and the gameplay
// scene would load with no level at all; such a load plays the mode's last level again instead.
void keepLevelWithinMode(GameConstants& state) {
  // In a mode whose last level is 10, completing it leaves activeLevel at 11: level 11 has no row
  // and level 10 is the last, so 10 is restored. A level number further out is left as it is.
  if (!levelRow(state.activeMode, state.activeLevel) && isLastLevel(state.activeMode, state.activeLevel - 1)) {
    --state.activeLevel;
  }
}

}  // namespace

// Every way into the scene plays a level: the garage's select after the last level of a mode comes here too.
void GamePlayManager::onLoad() {
  silenceMenuMusic(engine());
  // Corrected here because onStart goes on to use activeLevel for the next and skip buttons and
  // for the analytics event.
  keepLevelWithinMode(GameConstants::get());
}

void GamePlayManager::onStart() {
  AudioSystem::of(engine()).setPaused(false);
  changeControls();
  useSavedSettings();
  showCoinBalance();
  clearAttemptState();
  hideNextOnLastLevel();
  // GameOver stops the clock, and the continue methods load the scene without restarting it, so
  // each attempt sets the scale itself.
  engine().clock().setTimeScale(1.f);
  // Takes down the rectangle that GameOver may have put up in the attempt before.
  KelvoAdHandler::hideMREC();
  Analytics::LogLevelStart(engine(), GameConstants::get().activeLevel);
}

// The start-up's changeControls chose the touch buttons; a player who chose the wheel in the settings gets it.
void GamePlayManager::useSavedSettings() {
  const PlayerSettings settings = PlayerSettings::read(engine().preferences());
  useControlScheme(settings.steeringWheel);
  // The camera object may be unset or carry no VehicleCamera; the control scheme is applied either
  // way.
  if (auto* camera = mainCam ? mainCam->getComponent<vehicle::VehicleCamera>() : nullptr)
    camera->topView = settings.topView;
}

void GamePlayManager::showCoinBalance() {
  const double coins = engine().preferences().getFloat(GameConstants::currency, 0.f);
  totalCoins->text = std::to_string(static_cast<long long>(roundHalfToEven(coins)));
  if (coinBalance) coinBalance->text = totalCoins->text;
}

// GameConstants outlives the scene, so the previous attempt's values would otherwise carry over. A
// stale isLevelComplete, for one, would make restartGame step back a level that was never
// completed.
void GamePlayManager::clearAttemptState() {
  GameConstants& state = GameConstants::get();
  state.isLevelComplete = false;
  state.hitCount = 0;
  state.stopPoints = 0;
  state.retryCheck = false;
  state.firstObjectiveCleared = false;
}

void GamePlayManager::hideNextOnLastLevel() {
  const GameConstants& state = GameConstants::get();
  if (!isLastLevel(state.activeMode, state.activeLevel)) return;
  nextBtn->setActive(false);
  skipBtn->setActive(false);
}

// The event is logged after the save, so the preferences are written first.
void GamePlayManager::onQuit() {
  logGameTime();
  engine().preferences().save();
  Analytics::LogEvent(engine(), "GameExitted", "GamePlay", 1.f);
}

// Pays, advances and saves, in that order. Completing level 4 pays 4 times kCoinsPerLevel, then
// nextLevel moves activeLevel to 5.
void GamePlayManager::LevelComplete() {
  GameConstants& state = GameConstants::get();
  levelCompletePanel->setActive(true);
  state.isLevelComplete = true;
  // Computed before nextLevel runs, because `state` refers to the same object whose activeLevel
  // nextLevel raises.
  const int reward = kCoinsPerLevel * state.activeLevel;
  PreferencesStore& preferences = engine().preferences();
  preferences.setFloat(GameConstants::currency, preferences.getFloat(GameConstants::currency, 0.f) + reward);
  showRewardText(reward);
  nextLevel();
  // Saved with the completion, a replayed level's coins too: a crash or a kill from here on loses nothing paid.
  preferences.save();
  toggleRatePanel(true);
  engine().log().info("Level Complete");
  // activeLevel has moved on by now, so 1 is taken off to report the level just completed.
  Analytics::LogLevelComplete(engine(), state.activeLevel - 1);
}

// Writes over the balance that showCoinBalance put into the same text; `coinBalance` is not
// touched here.
void GamePlayManager::showRewardText(int coins) { totalCoins->text = "Reward : " + std::to_string(coins) + " Coins"; }

// Advances the level to play and, for the newest level only, the stored progress. With 4 stored,
// completing level 4 makes both 5, while replaying level 2 sets activeLevel to 3 and leaves 4
// stored, so a replay never lowers progress. A mode without an unlock key changes neither.
void GamePlayManager::nextLevel() {
  GameConstants& state = GameConstants::get();
  const auto key = unlockKeyForMode(state.activeMode);
  if (!key) return;
  PreferencesStore& preferences = engine().preferences();
  // Compared before the increment; afterwards a replay of level 3 with 4 stored would pass as the
  // newest level.
  const bool newestLevel = state.activeLevel >= preferences.getInt(*key, 0);
  ++state.activeLevel;
  if (!newestLevel) return;
  engine().log().info("temp: " + std::to_string(state.activeLevel));
  preferences.setInt(*key, state.activeLevel);
}

// The time scale of 0 lasts until a restart, toMainMenu or the next onStart sets it back to 1. The
// reason text is optional.
void GamePlayManager::GameOver() {
  levelFailPanel->setActive(true);
  if (failReason) failReason->text = failureReason();
  KelvoAdHandler::showFailureInterstitial();
  KelvoAdHandler::showMREC();
  KelvoAdHandler::showBanner();
  engine().clock().setTimeScale(0.f);
  Analytics::LogLevelFail(engine(), GameConstants::get().activeLevel);
}

// Swaps the two panels: the confirmation replaces the failure panel, and false brings the failure
// panel back.
void GamePlayManager::toggleConfirmPanel(bool val) {
  levelFailPanel->setActive(!val);
  confirmPanel->setActive(val);
}

// Closing the panel also sets the clock running; opening it leaves the time scale alone.
void GamePlayManager::toggleComplatePanel(bool val) {
  if (!val) engine().clock().setTimeScale(1.f);
  levelCompletePanel->setActive(val);
}

// Differs from continueBtn1 only in the interstitial; both go on with the level that activeLevel
// names.
void GamePlayManager::continueBtn() {
  loadingPanel->setActive(true);
  KelvoAdHandler::showSuccessInterstitial();
  loadGamePlay();
}

void GamePlayManager::continueBtn1() {
  loadingPanel->setActive(true);
  loadGamePlay();
}

void GamePlayManager::loadGamePlay() {
  // Corrects activeLevel before the load is requested; onLoad repeats the check for loads that
  // come from other scenes.
  keepLevelWithinMode(GameConstants::get());
  engine().scenes().load(kGamePlayScene);
}

void GamePlayManager::restartGame() {
  playClick();
  engine().clock().setTimeScale(1.f);
  GameConstants& state = GameConstants::get();
  // LevelComplete has already advanced activeLevel, so after completing level 4 it is 5 and must
  // drop back to 4 to replay the same level. After a failure it still names the level played.
  if (state.isLevelComplete) --state.activeLevel;
  reloadActiveScene();
}

// Unlike restartGame, this does not step back after a completion: with level 4 completed it loads
// level 5. Only a number just past the mode's end is brought back.
void GamePlayManager::restartGameWithAd() {
  playClick();
  engine().clock().setTimeScale(1.f);
  KelvoAdHandler::hideMREC();
  keepLevelWithinMode(GameConstants::get());
  reloadActiveScene();
}

// Uses the name of the scene this object is in, not kGamePlayScene, so a restart stays in
// whichever scene holds the manager.
void GamePlayManager::reloadActiveScene() { engine().scenes().load(object().scene().name()); }

// First step of the way out; showAd and changeScene follow, each kAdStepSeconds after the one
// before. The loading panel and the rectangle ad cover that wait.
void GamePlayManager::toMainMenu() {
  playClick();
  loadingPanel->setActive(true);
  KelvoAdHandler::showMREC();
  callLater("showAd", kAdStepSeconds);
  // A failed level leaves the scale at 0, so it is set back before the scene is left.
  engine().clock().setTimeScale(1.f);
}

void GamePlayManager::toMainMenuWithAd() { toMainMenu(); }

void GamePlayManager::showAd() {
  KelvoAdHandler::showPlayButtonInterstitial();
  callLater("changeScene", kAdStepSeconds);
}

// Last step of the chain; hides the rectangle that toMainMenu showed before the menu loads.
void GamePlayManager::changeScene() {
  KelvoAdHandler::hideMREC();
  engine().scenes().load(kMainMenuScene);
}

void GamePlayManager::gotoLevelSelection() {
  playClick();
  engine().scenes().load(kLevelSelectionScene);
}

// Loads "VehicleSelection", whereas toVehicleSelection loads "CharacterSelection" and plays no
// click.
void GamePlayManager::gotoVehicleSelection() {
  playClick();
  engine().scenes().load(kVehicleSelectionScene);
}

void GamePlayManager::toVehicleSelection() { engine().scenes().load(kCharacterSelectionScene); }

void GamePlayManager::playClick() { BtnSound->play(); }

void GamePlayManager::logGameTime() {
  // Game time: minutes spent paused are not play.
  const double minutes = engine().clock().time() / 60.0;
  std::ostringstream line;
  line << "min: " << minutes;
  engine().log().info(line.str());
  // The bucket is empty when no game time has passed, and then no event is sent; the log line is
  // written regardless.
  const std::string bucket = playTimeBucket(minutes);
  if (!bucket.empty()) Analytics::LogEvent(engine(), "GamePlay", bucket, 1.f);
}

// Names the highest whole minute, up to 5, that the time strictly exceeds: 3.5 gives the
// "GreaterThanThree" entry, exactly 1 gives "GreaterThanZero", and 0 gives an empty string.
std::string GamePlayManager::playTimeBucket(double minutes) {
  static constexpr const char* kBuckets[] = {"MinutesPlayed:GreaterThanZero", "MinutesPlayed:GreaterThanOne",
                                             "MinutesPlayed:GreaterThanTwo",  "MinutesPlayed:GreaterThanThree",
                                             "MinutesPlayed:GreaterThanFour", "MinutesPlayed:GreaterThanFive"};
  // Counts down so that the largest threshold wins; counting up would return entry 0 for any
  // positive time. The threshold is also the index into kBuckets, so the two must stay aligned.
  for (int threshold = 5; threshold >= 0; --threshold) {
    if (minutes > threshold) return kBuckets[threshold];
  }
  return {};
}

// The registered names are plain strings that do not follow a renamed member. "showAd" and
// "changeScene" are also the names passed to callLater, so they have to change together.
void GamePlayManager::registerType(TypeRegistry& types) {
  types.add<GamePlayManager>("GamePlayManager")
      .field("player", &GamePlayManager::player)
      .field("mainCam", &GamePlayManager::mainCam)
      .field("mainCanvas", &GamePlayManager::mainCanvas)
      .field("skipReplay", &GamePlayManager::skipReplay)
      .field("loadingPanel", &GamePlayManager::loadingPanel)
      .field("levelFailPanel", &GamePlayManager::levelFailPanel)
      .field("levelCompletePanel", &GamePlayManager::levelCompletePanel)
      .field("confirmPanel", &GamePlayManager::confirmPanel)
      .field("rateUsPanel", &GamePlayManager::rateUsPanel)
      .field("retryPanel", &GamePlayManager::retryPanel)
      .field("doubleRewardPanel", &GamePlayManager::doubleRewardPanel)
      .field("getRewardedPanel", &GamePlayManager::getRewardedPanel)
      .field("nextBtn", &GamePlayManager::nextBtn)
      .field("skipBtn", &GamePlayManager::skipBtn)
      .field("hitFlash", &GamePlayManager::hitFlash)
      .field("hitMessage", &GamePlayManager::hitMessage)
      .field("failReason", &GamePlayManager::failReason)
      .field("bumpSound", &GamePlayManager::bumpSound)
      .field("totalCoins", &GamePlayManager::totalCoins)
      .field("coinBalance", &GamePlayManager::coinBalance)
      .field("lm", &GamePlayManager::lm)
      .field("BtnSound", &GamePlayManager::BtnSound)
      .field("score", &GamePlayManager::score)
      .field("mirror", &GamePlayManager::mirror)
      .field("finalCam", &GamePlayManager::finalCam)
      .field("completeCamera", &GamePlayManager::completeCamera)
      .field("carController", &GamePlayManager::carController)
      .field("arrow", &GamePlayManager::arrow)
      .field("dialogScript", &GamePlayManager::dialogScript)
      .field("time", &GamePlayManager::time)
      .field("crashSound", &GamePlayManager::crashSound)
      .field("taaSound", &GamePlayManager::taaSound)
      .field("tutorialDialog", &GamePlayManager::tutorialDialog)
      .field("tutorialDialog1", &GamePlayManager::tutorialDialog1)
      .field("stopBoardText", &GamePlayManager::stopBoardText)
      .field("seatBeltBtn", &GamePlayManager::seatBeltBtn)
      .field("engineBtn", &GamePlayManager::engineBtn)
      .field("gearTransmission", &GamePlayManager::gearTransmission, Needs<Animator>{})
      .field("reverseBtn", &GamePlayManager::reverseBtn)
      .field("brakeBtn", &GamePlayManager::brakeBtn)
      .field("driveBtn", &GamePlayManager::driveBtn)
      .field("raceBtn", &GamePlayManager::raceBtn)
      .field("changeControlsBtn", &GamePlayManager::changeControlsBtn, Needs<Image>{})
      .field("steeringBtn", &GamePlayManager::steeringBtn)
      .field("ButtonBtn", &GamePlayManager::ButtonBtn)
      .field("scoreBoard", &GamePlayManager::scoreBoard)
      .field("musicName", &GamePlayManager::musicName)
      .field("pausePanel", &GamePlayManager::pausePanel)
      .field("carAlarmSound", &GamePlayManager::carAlarmSound)
      .field("seatBeltSound", &GamePlayManager::seatBeltSound)
      .field("engineStartSound", &GamePlayManager::engineStartSound)
      .field("reverseSound", &GamePlayManager::reverseSound)
      .field("reverseCheck", &GamePlayManager::reverseCheck)
      .field("steeringCheck", &GamePlayManager::steeringCheck)
      .operation("LevelComplete", &GamePlayManager::LevelComplete)
      .operation("GameOver", &GamePlayManager::GameOver)
      .operation("nextLevel", &GamePlayManager::nextLevel)
      .operation("showConsoliRewardedAd", &GamePlayManager::showConsoliRewardedAd)
      .operation("testReward", &GamePlayManager::testReward)
      .operation("failure", &GamePlayManager::failure)
      .operation("loadRewardedVideo", &GamePlayManager::loadRewardedVideo)
      .operation("toggleRatePanel", &GamePlayManager::toggleRatePanel)
      .operation("RateUs", &GamePlayManager::RateUs)
      .operation("hintPanel", &GamePlayManager::hintPanel)
      .operation("rewardedCoins", &GamePlayManager::rewardedCoins)
      .operation("showMrec", &GamePlayManager::showMrec)
      .operation("retryDialog", &GamePlayManager::retryDialog)
      .operation("retryDialog1", &GamePlayManager::retryDialog1)
      .operation("retryDialogOff", &GamePlayManager::retryDialogOff)
      .operation("showHit", &GamePlayManager::showHit)
      .operation("showTouch", &GamePlayManager::showTouch)
      .operation("hideHit", &GamePlayManager::hideHit)
      .operation("startReplay", &GamePlayManager::startReplay)
      .operation("stopReplay", &GamePlayManager::stopReplay)
      .operation("toggleConfirmPanel", &GamePlayManager::toggleConfirmPanel)
      .operation("toggleComplatePanel", &GamePlayManager::toggleComplatePanel)
      .operation("continueBtn", &GamePlayManager::continueBtn)
      .operation("continueBtn1", &GamePlayManager::continueBtn1)
      .operation("restartGame", &GamePlayManager::restartGame)
      .operation("restartGameWithAd", &GamePlayManager::restartGameWithAd)
      .operation("toMainMenu", &GamePlayManager::toMainMenu)
      .operation("toMainMenuWithAd", &GamePlayManager::toMainMenuWithAd)
      .operation("showAd", &GamePlayManager::showAd)
      .operation("changeScene", &GamePlayManager::changeScene)
      .operation("gotoLevelSelection", &GamePlayManager::gotoLevelSelection)
      .operation("gotoVehicleSelection", &GamePlayManager::gotoVehicleSelection)
      .operation("toVehicleSelection", &GamePlayManager::toVehicleSelection)
      .operation("seatBeltFunction", &GamePlayManager::seatBeltFunction)
      .operation("startEngine", &GamePlayManager::startEngine)
      .operation("EngineStarted", &GamePlayManager::EngineStarted)
      .operation("toggleReverse", &GamePlayManager::toggleReverse)
      .operation("updateGUI", &GamePlayManager::updateGUI)
      .operation("changeControls", &GamePlayManager::changeControls)
      .operation("tutorialEnd", &GamePlayManager::tutorialEnd)
      .operation("pauseGame", &GamePlayManager::pauseGame)
      .operation("resumeGame", &GamePlayManager::resumeGame)
      .operation("music1", &GamePlayManager::music1)
      .operation("logGameTime", &GamePlayManager::logGameTime);
}

}  // namespace curbside::game
