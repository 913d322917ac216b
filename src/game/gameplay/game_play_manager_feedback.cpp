// What the player sees and hears when the vehicle hits something: a flash of the display's edge, a jolt of the
// camera, the hearts left; and why a level failed.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "game/state/game_constants.h"
#include "vehicle/vehicle_camera.h"

namespace curbside::game {

namespace {

constexpr float kHitShakeMetres = 0.25f;
constexpr float kTouchShakeMetres = 0.08f;
constexpr int kHeartsPerAttempt = 3;

std::string heartsLeftText(int heartsLeft) {
  if (heartsLeft <= 0) return "Crash! No hearts left";
  if (heartsLeft == 1) return "Crash! Last heart left";
  return "Crash! " + std::to_string(heartsLeft) + " hearts left";
}

}  // namespace

void GamePlayManager::showHit(int heartsLeft) {
  if (hitMessage) hitMessage->text = heartsLeftText(heartsLeft);
  if (hitMessage) hitMessage->object().setActive(true);
  if (hitFlash) hitFlash->setActive(true);
  if (auto* camera = mainCam ? mainCam->getComponent<vehicle::VehicleCamera>() : nullptr)
    camera->shake(kHitShakeMetres);
  cancelCalls("hideHit");
  callLater("hideHit", kHitShowSeconds);
}

void GamePlayManager::showTouch() {
  if (hitFlash && hitFlash->activeSelf()) return;  // a hit is on show; a touch says no more
  if (hitMessage) hitMessage->text = "Careful!";
  if (hitMessage) hitMessage->object().setActive(true);
  if (hitFlash) hitFlash->setActive(true);
  if (bumpSound) bumpSound->play();
  if (auto* camera = mainCam ? mainCam->getComponent<vehicle::VehicleCamera>() : nullptr) {
    camera->shake(kTouchShakeMetres);
  }
  callLater("hideHit", kTouchShowSeconds);
}

// The hearts are the one way a level fails by itself; the scene's own failures (a mission not done) say what the
// level asked.
std::string GamePlayManager::failureReason() const {
  if (GameConstants::get().hitCount >= kHeartsPerAttempt) return "Three crashes: no hearts left";
  return "The level's task was not done";
}

void GamePlayManager::hideHit() {
  if (hitFlash) hitFlash->setActive(false);
  if (hitMessage) hitMessage->object().setActive(false);
}

}  // namespace curbside::game
