#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class Animator;
class AudioSource;
class RigidBody;
class SceneObject;
class Text;
class TypeRegistry;
}  // namespace curbside

namespace curbside::vehicle {
class VehicleController;
}

namespace curbside::game {

class LevelManager;

// The controller of the gameplay scene: start-up of an attempt, completion and failure, coin rewards and the
// rewarded-ad rewards, the rating offer, the one-time rewind offer, every way out of the scene, and the cockpit
// (seat belt, engine, pedal pair, control scheme, pause, music name, score display).
//
// Level objects reach it through their `gpm` field: they add to `score`, read the scene references below, and end
// the level only through LevelComplete and GameOver. Its operations take no argument (or one bool / int) because
// the scene's buttons call them by name. Delays are scaled calls of its own operations, so they stand still while
// the time scale is 0 and die with the scene.
class GamePlayManager : public Behaviour {
 public:
  // --- Scene references of the level flow.
  Ref<SceneObject> player;        // the vehicle being driven: vehicle controller and rigid body; set by the loader
  Ref<SceneObject> mainCam;       // main camera, carrying the vehicle camera
  Ref<SceneObject> mainCanvas;    // the driving display (controls and boards)
  Ref<SceneObject> skipReplay;    // button shown while a replay runs
  Ref<SceneObject> loadingPanel;  // full-screen cover before a scene change
  Ref<SceneObject> levelFailPanel;
  Ref<SceneObject> levelCompletePanel;
  Ref<SceneObject> confirmPanel;  // reached from the failure panel
  Ref<SceneObject> rateUsPanel;
  Ref<SceneObject> retryPanel;         // the one-time rewind offer
  Ref<SceneObject> doubleRewardPanel;  // offer to double the level's coins through a rewarded ad
  Ref<SceneObject> getRewardedPanel;   // confirms the doubled coins were paid
  Ref<SceneObject> nextBtn;            // leads on to the following level; hidden on the last level of a mode
  Ref<SceneObject> skipBtn;            // as nextBtn
  Ref<Text> totalCoins;                // coin balance at start, reward text after a completion (on its panel)
  Ref<Text> coinBalance;               // the driving display's coin counter, set at start; may be unset
  Ref<LevelManager> lm;
  Ref<AudioSource> BtnSound;  // button click
  int score = 0;              // driving score of the level: +10 belt, +10 engine, more from the zones

  // --- References the loader fills in and the level objects use.
  Ref<SceneObject> mirror;    // rear-view mirror display of the current vehicle, shown while reversing
  Ref<SceneObject> finalCam;  // orbiting completion camera of the current vehicle
  Ref<SceneObject> completeCamera;
  Ref<SceneObject> carController;       // the on-screen vehicle controls
  std::vector<Ref<SceneObject>> arrow;  // guidance arrows, each turned towards the active zone
  Ref<SceneObject> dialogScript;        // the object carrying the level's DialogScript (a world behaviour)
  Ref<SceneObject> time;                // the object carrying the level countdown Timer (a world behaviour)
  Ref<AudioSource> crashSound;          // obstacle contact
  Ref<AudioSource> taaSound;            // a zone passed
  Ref<SceneObject> tutorialDialog;      // first-level hint of mode 1
  Ref<SceneObject> tutorialDialog1;     // first-level hint of modes 2 and 3
  Ref<Text> stopBoardText;              // "passed / required" of the stop board, refreshed by the loader

  // --- Feedback on the driving display; each may be unset.
  Ref<SceneObject> hitFlash;   // a red frame round the display's edge, shown a moment after a hit or a touch
  Ref<Text> hitMessage;        // what the hit cost ("2 hearts left"), on the display beside the flash
  Ref<Text> failReason;        // on the failure panel: why the level failed
  Ref<AudioSource> bumpSound;  // a touch that costs nothing

  // --- Cockpit.
  Ref<SceneObject> seatBeltBtn;  // shown at level start (again for the second vehicle of a hand-over level)
  Ref<SceneObject> engineBtn;    // shown once the belt is fastened
  // The gear selector display. Its animator's bools "isPark", "isDrive" and "isReverse" point at the gear to pick.
  Ref<SceneObject> gearTransmission;
  Ref<SceneObject> reverseBtn;  // pedal pair for reversing: reverseBtn and brakeBtn
  Ref<SceneObject> brakeBtn;
  Ref<SceneObject> driveBtn;  // pedal pair for driving forward: driveBtn and raceBtn
  Ref<SceneObject> raceBtn;
  Ref<SceneObject> changeControlsBtn;  // its image shows the scheme the next press selects
  std::string steeringBtn;             // sprite of changeControlsBtn offering the steering wheel
  std::string ButtonBtn;               // sprite of changeControlsBtn offering the touch buttons
  Ref<Text> scoreBoard;                // shows score
  Ref<Text> musicName;                 // name of the music track
  Ref<SceneObject> pausePanel;
  Ref<AudioSource> carAlarmSound;  // seat-belt warning, started by the loader, stopped by the belt
  Ref<AudioSource> seatBeltSound;
  Ref<AudioSource> engineStartSound;
  Ref<AudioSource> reverseSound;  // reversing beeper
  bool reverseCheck = false;      // pedal pair shown: true reverse and brake, false drive and accelerate
  // false: the next changeControls selects the touch buttons; true: it selects the steering wheel.
  bool steeringCheck = false;

  static constexpr int kCoinsPerLevel = 100;
  static constexpr double kRewindSeconds = 5.5;
  static constexpr double kEngineStartSeconds = 1.0;
  static constexpr double kAdStepSeconds = 1.5;     // toMainMenu: the ad after one step, the scene change after two
  static constexpr double kHitShowSeconds = 1.2;    // the flash and message after a hit, scaled
  static constexpr double kTouchShowSeconds = 0.6;  // after a touch

  // --- Engine moments.
  void onLoad() override;         // silences the menu music
  void onStart() override;        // start-up of the attempt
  void onPhysicsStep() override;  // pedal pair, score display, the end of a replay
  void onQuit() override;         // play-time event, save, "GameExitted"

  // --- Results, called by the level objects.
  void LevelComplete();
  void GameOver();
  // Advances activeLevel; raises the mode's unlock key when the level was the newest open one. The caller saves.
  void nextLevel();

  // --- Rewards and offers.
  void showConsoliRewardedAd(int num);  // 1 skip the level, 2 double the coins
  void testReward();                    // success of the rewarded ad: pays activeReward
  void failure();                       // failure of the rewarded ad: nothing changes
  void loadRewardedVideo();
  void toggleRatePanel(bool val);
  void RateUs();
  void hintPanel();
  void rewardedCoins();
  void showMrec();
  void retryDialog();     // rewind for kRewindSeconds, then retryDialog1
  void retryDialog1();    // back to play after the rewind
  void retryDialogOff();  // the offer declined: the level fails
  void startReplay();     // the drive so far plays back with the skip button up and the display hidden
  void stopReplay();      // the skip button, or the replay's own end: back to play where the replay began

  // --- Feedback.
  void showHit(int heartsLeft);  // an obstacle cost a heart: flash, shake, the hearts left
  void showTouch();              // a wall, fence or spent obstacle touched: a lighter flash and shake, a bump
  void hideHit();

  // --- Panels.
  void toggleConfirmPanel(bool val);
  void toggleComplatePanel(bool val);

  // --- Navigation.
  void continueBtn();
  void continueBtn1();
  void restartGame();
  void restartGameWithAd();
  void toMainMenu();
  void toMainMenuWithAd();
  void showAd();
  void changeScene();
  void gotoLevelSelection();
  void gotoVehicleSelection();
  void toVehicleSelection();

  // --- Cockpit.
  void seatBeltFunction();
  void startEngine();
  void EngineStarted();  // kEngineStartSeconds after startEngine, in scaled time
  void toggleReverse();
  void updateGUI();
  void changeControls();
  // Selects the steering wheel (true) or the touch buttons as changeControls does, when not selected already.
  void useControlScheme(bool steeringWheel);
  void tutorialEnd();
  void pauseGame();
  void resumeGame();
  void music1();

  // --- Diagnostics.
  void logGameTime();  // the play-time bucket event of the minutes of game time (pauses left out)

  // The analytics name of the play-time bucket for `minutes` since the application started; empty at 0 minutes
  // or less, where no event is sent.
  static std::string playTimeBucket(double minutes);

  // The components the scene data promises on `player` and `gearTransmission`; a missing one throws
  // std::logic_error naming the object.
  RigidBody& playerBody() const;
  vehicle::VehicleController& playerController() const;
  Animator& gearAnimator() const;

  static void registerType(TypeRegistry& types);

 private:
  void playClick();
  void showCoinBalance();
  void useSavedSettings();
  void clearAttemptState();
  void hideNextOnLastLevel();
  void showRewardText(int coins);
  void payDoubleReward();
  void loadGamePlay();
  void reloadActiveScene();
  void hintFirstGear();
  void giveBackFatalHeart();
  std::string failureReason() const;
};

}  // namespace curbside::game
