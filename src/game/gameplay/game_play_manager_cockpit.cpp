// The cockpit routine (belt, engine), the pedal pair, the control scheme, pause, the music name and the score.
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_catalogue.h"
#include "game/services/kelvo_ad_handler.h"
#include "game/state/game_constants.h"
#include "vehicle/replay_recorder.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game {

namespace {

// Paid once by seatBeltFunction and once by startEngine, so the full cockpit routine is worth 20
// points.
constexpr int kCockpitStepPoints = 10;
constexpr float kMinimumEnginePitch = 0.47f;
constexpr float kMinimumEngineVolume = 0.05f;

}  // namespace

RigidBody& GamePlayManager::playerBody() const { return requiredComponent<RigidBody>(*player, "RigidBody"); }

// The component is looked up on every call rather than kept, so the result follows `player` when
// it is pointed at another vehicle.
vehicle::VehicleController& GamePlayManager::playerController() const {
  return requiredComponent<vehicle::VehicleController>(*player, "VehicleController");
}

Animator& GamePlayManager::gearAnimator() const { return requiredComponent<Animator>(*gearTransmission, "Animator"); }

// Pedals and score board are rewritten from reverseCheck and score on each physics step, so other
// code changes those two fields and leaves the display alone.
void GamePlayManager::onPhysicsStep() {
  updateGUI();
  scoreBoard->text = std::to_string(score);
  // The button doubles as the "replay running" flag. When the recorder ends by itself, stopReplay
  // hides the button, which keeps this branch from running again on the next step. The recorder is
  // looked up only while the button is up.
  if (skipReplay->activeSelf() && !requiredComponent<vehicle::ReplayRecorder>(*player, "ReplayRecorder").replaying()) {
    stopReplay();
  }
}

void GamePlayManager::seatBeltFunction() {
  score += kCockpitStepPoints;
  seatBeltBtn->setActive(false);
  carAlarmSound->stop();
  seatBeltSound->play();
  engineBtn->setActive(true);
}

// Hiding the button on the press keeps the same button from paying the points and scheduling
// EngineStarted twice.
void GamePlayManager::startEngine() {
  score += kCockpitStepPoints;
  engineBtn->setActive(false);
  engineStartSound->play();
  gearTransmission->setActive(true);
  playerBody().setKinematic(true);
  // The operation is found by its name, so this string must change along with the method.
  callLater("EngineStarted", kEngineStartSeconds);
  if (GameConstants::get().activeMode == 1) hintFirstGear();
}

// Parking levels point at the first gear to pick: reverse in the levels that start backwards, drive elsewhere.
void GamePlayManager::hintFirstGear() {
  // Level 2 has startsInReverse set and hints "isReverse"; level 3 hints "isDrive", and so does a
  // level without a row.
  const auto row = levelRow(1, GameConstants::get().activeLevel);
  const bool reverse = row && row->startsInReverse;
  gearAnimator().setBool(reverse ? "isReverse" : "isDrive", true);
}

void GamePlayManager::EngineStarted() {
  vehicle::VehicleController& controller = playerController();
  controller.minEngineSoundPitch = kMinimumEnginePitch;
  controller.minEngineSoundVolume = kMinimumEngineVolume;
  controller.acceptsDriverInput = true;
  requiredComponent<vehicle::ReplayRecorder>(*player, "ReplayRecorder").toggleRecording();
}

void GamePlayManager::toggleReverse() { reverseCheck = !reverseCheck; }

void GamePlayManager::updateGUI() {
  reverseBtn->setActive(reverseCheck);
  brakeBtn->setActive(reverseCheck);
  driveBtn->setActive(!reverseCheck);
  raceBtn->setActive(!reverseCheck);
}

// Scheme, sprite and flag change together: with steeringCheck false, a press selects the touch
// buttons, shows the wheel sprite and sets the flag, so the next press goes back to the wheel.
void GamePlayManager::changeControls() {
  vehicle::VehicleSystem& vehicles = vehicle::VehicleSystem::of(engine());
  Image& image = requiredComponent<Image>(*changeControlsBtn, "Image");
  if (steeringCheck) {
    vehicles.setControlScheme(vehicle::ControlScheme::SteeringWheel);
    image.sprite = ButtonBtn;
  } else {
    vehicles.setControlScheme(vehicle::ControlScheme::TouchButtons);
    image.sprite = steeringBtn;
  }
  steeringCheck = !steeringCheck;
}

// Only the hint goes. The belt and the engine may already be done when the player closes it, and the engine button
// and gear selector then on display are the steps still to come.
void GamePlayManager::useControlScheme(bool steeringWheel) {
  // changeControls picks by steeringCheck, not by the argument, so one call reaches the wanted
  // scheme only while steeringCheck is true exactly when the wheel is not selected.
  const bool wheelNow = vehicle::VehicleSystem::of(engine()).controlScheme() == vehicle::ControlScheme::SteeringWheel;
  if (wheelNow != steeringWheel) changeControls();
}

void GamePlayManager::tutorialEnd() { tutorialDialog->setActive(false); }

// A pending EngineStarted waits as well: paused 0.4 s after startEngine, it still has 0.6 s to run
// after resumeGame.
void GamePlayManager::pauseGame() {
  playClick();
  engine().clock().setTimeScale(0.f);
  pausePanel->setActive(true);
  KelvoAdHandler::showMREC();
  KelvoAdHandler::showPauseInterstitial();
  KelvoAdHandler::showBanner();
}

// Sets the scale to 1 outright; a different scale in force before the pause is not restored.
void GamePlayManager::resumeGame() {
  playClick();
  engine().clock().setTimeScale(1.f);
  pausePanel->setActive(false);
  KelvoAdHandler::hideMREC();
}

void GamePlayManager::music1() { musicName->object().setActive(false); }

}  // namespace curbside::game
