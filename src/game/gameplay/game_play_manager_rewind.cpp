// The one-time rewind offer after an obstacle contact, and the end of a replay.
#include "engine/core/engine.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/rewind/tag_checker.h"
#include "game/rewind/time_body.h"
#include "game/state/game_constants.h"
#include "game/state/scene_tags.h"
#include "vehicle/replay_recorder.h"

namespace curbside::game {

namespace {

// The collider of the vehicle that zones see: they read the tag of the collider's own object, while obstacles read
// the tag of the vehicle's root (the object of its body). Both must be out of play for the vehicle to run back
// through them unnoticed.
TagChecker* playerCollider(const SceneObject& vehicle) { return vehicle.getComponentInChildren<TagChecker>(); }

}  // namespace

// The rewind takes back the fatal contact that raised the offer: its heart comes back, and the next contact is the
// fatal one again (with no offer left, it fails the level).
void GamePlayManager::retryDialog() {
  engine().clock().setTimeScale(1.f);
  mainCanvas->setActive(false);
  retryPanel->setActive(false);
  giveBackFatalHeart();
  player->setTag(tags::kUntagged);
  if (TagChecker* collider = playerCollider(*player)) collider->tagChanger();
  requiredComponent<TimeBody>(*player, "TimeBody").StartRewind();
  callLater("retryDialog1", kRewindSeconds);
}

// The fatal contact is the one that takes the last heart; an offer raised before it gives nothing back.
void GamePlayManager::giveBackFatalHeart() {
  int& hits = GameConstants::get().hitCount;
  const int hearts = static_cast<int>(lm->healthHearts.size());
  if (hearts == 0 || hits < hearts) return;
  hits = hearts - 1;
  lm->healthHearts.back()->setActive(true);
}

void GamePlayManager::retryDialog1() {
  mainCanvas->setActive(true);
  // The vehicle's own collider, not the first one in the scene: in a hand-over level that is the parked first car.
  if (TagChecker* collider = playerCollider(*player)) collider->tagRechanger();
  player->setTag(tags::kPlayer);
  requiredComponent<TimeBody>(*player, "TimeBody").StopRewind();
}

void GamePlayManager::startReplay() {
  playClick();
  vehicle::ReplayRecorder& recorder = requiredComponent<vehicle::ReplayRecorder>(*player, "ReplayRecorder");
  recorder.startReplay();
  if (!recorder.replaying()) return;  // nothing recorded yet
  mainCanvas->setActive(false);
  skipReplay->setActive(true);
}

// A replay is a look back, not a way through the level: skipping it puts the vehicle back where the replay began
// and play goes on from there, recording anew.
void GamePlayManager::stopReplay() {
  skipReplay->setActive(false);
  mainCanvas->setActive(true);
  vehicle::ReplayRecorder& recorder = requiredComponent<vehicle::ReplayRecorder>(*player, "ReplayRecorder");
  recorder.finishReplay();
  recorder.startRecording();
}

}  // namespace curbside::game
