// The one-time rewind offer after an obstacle contact, and the end of a replay.
#include "engine/core/engine.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "game/gameplay/game_play_manager.h"
#include "game/rewind/tag_checker.h"
#include "game/rewind/time_body.h"
#include "game/state/scene_tags.h"
#include "vehicle/replay_recorder.h"

namespace curbside::game {

// Obstacles and zones only count objects tagged "Player", so the vehicle runs back through them unnoticed.
void GamePlayManager::retryDialog() {
  engine().clock().setTimeScale(1.f);
  mainCanvas->setActive(false);
  retryPanel->setActive(false);
  player->setTag(tags::kUntagged);
  requiredComponent<TimeBody>(*player, "TimeBody").StartRewind();
  callLater("retryDialog1", kRewindSeconds);
}

void GamePlayManager::retryDialog1() {
  mainCanvas->setActive(true);
  if (TagChecker* checker = firstActiveInScene<TagChecker>(object().scene())) checker->tagRechanger();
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
