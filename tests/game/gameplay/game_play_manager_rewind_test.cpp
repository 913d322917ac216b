/*
 * Tests taking a crash back by rewinding, declining that offer, and watching a recorded drive. The
 * rewind tests drive the car, raise the retry offer by hand, send the player's answer and follow
 * tags, panels, hearts and position. The replay tests check that playback hides the display and
 * that both skipping and running out give it back. Hit count and retry flag live in the shared
 * GameConstants state and are cleared by a level start, so they are set after it.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/physics/rigid_body.h"
#include "game/gameplay/dashboard_gear_button.h"
#include "game/gameplay/game_play_manager.h"
#include "game/rewind/time_body.h"
#include "gameplay_scene_fixture.h"
#include "vehicle/replay_recorder.h"

namespace curbside::game::test {
namespace {

class RewindTest : public GameplaySceneFixture {
 protected:
  SceneObject& car() { return object("Vehicles/Car1"); }
  TimeBody& history() { return on<TimeBody>("Vehicles/Car1"); }
  float distanceFrom(glm::vec3 point) { return glm::length(car().transform().position() - point); }

  // Drives forward for two seconds, then the retry offer goes up as the obstacle contact raises it.
  void driveIntoTheOffer() {
    startLevel(1, 3);
    press("seatBeltFunction");
    press("startEngine");
    run(1.0, kStep);
    // The gear change follows the second's wait that hands over the car. Without it the throttle
    // would meet a car held in Park.
    engine().types().call(on<DashboardGearButton>("Canvas/GearSelector"), "buttonGearChange", Argument{1});
    engine().input().press(Key::Up);
    run(2.0, kStep);
    engine().input().release(Key::Up);
    GameConstants::get().retryCheck = true;
    object("Panels/Retry").setActive(true);
    engine().clock().setTimeScale(0.f);
  }
};

TEST_F(RewindTest, RewindRunsTheVehicleBackOutOfPlayThenResumesAfterFiveAndAHalfSeconds) {
  driveIntoTheOffer();
  const glm::vec3 crashed = car().transform().position();

  press("retryDialog");
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 1.f);
  EXPECT_FALSE(active("Canvas"));
  EXPECT_FALSE(active("Panels/Retry"));
  // Out of play for obstacles (the root) and for zones (the collider's own object).
  EXPECT_EQ(car().tag(), "Untagged");
  EXPECT_EQ(object("Vehicles/Car1/Hull").tag(), "Untagged");
  EXPECT_TRUE(history().isRewinding);

  run(1.0, kStep);
  EXPECT_GT(distanceFrom(crashed), 1.f) << "ran back along its path";
  // With the second above this makes 5.4 s, just short of the 5.5 s rewind, so the tags are still
  // off; 0.12 s more gives 5.52 s and play is back.
  run(4.4, kStep);
  EXPECT_EQ(car().tag(), "Untagged");
  run(0.12, kStep);
  EXPECT_TRUE(active("Canvas"));
  EXPECT_EQ(car().tag(), "Player");
  EXPECT_EQ(object("Vehicles/Car1/Hull").tag(), "Player");
  EXPECT_FALSE(history().isRewinding);
  EXPECT_FALSE(on<RigidBody>("Vehicles/Car1").isKinematic());
  EXPECT_FALSE(object("Panels/LevelFail").activeSelf());
}

// The offer raised at the fatal contact: rewinding takes that contact back, with its heart.
TEST_F(RewindTest, RewindingAfterTheFatalContactGivesItsHeartBack) {
  driveIntoTheOffer();
  // Three hits is the fatal number: the rewind takes the count to 2 and restores the third heart,
  // the one lost last.
  GameConstants::get().hitCount = 3;
  for (const char* heart : {"Canvas/Heart1", "Canvas/Heart2", "Canvas/Heart3"}) object(heart).setActive(false);

  press("retryDialog");
  EXPECT_EQ(GameConstants::get().hitCount, 2);
  EXPECT_FALSE(active("Canvas/Heart1"));
  EXPECT_FALSE(active("Canvas/Heart2"));
  // activeSelf reads the heart's own flag, as the canvas above it is hidden during the rewind.
  EXPECT_TRUE(object("Canvas/Heart3").activeSelf());
}

TEST_F(RewindTest, AnOfferBeforeTheFatalContactGivesNothingBack) {
  driveIntoTheOffer();
  GameConstants::get().hitCount = 1;
  object("Canvas/Heart1").setActive(false);

  press("retryDialog");
  EXPECT_EQ(GameConstants::get().hitCount, 1);
  EXPECT_FALSE(object("Canvas/Heart1").activeSelf());
}

TEST_F(RewindTest, DecliningTheOfferFailsTheLevel) {
  driveIntoTheOffer();
  press("retryDialogOff");
  EXPECT_FALSE(active("Panels/Retry"));
  EXPECT_TRUE(active("Panels/LevelFail"));
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 0.f);
  EXPECT_EQ(lastLevelOf("level_fail"), 3);
}

TEST_F(RewindTest, AReplayPlaysTheDriveBackAndSkippingItReturnsToPlayWhereItBegan) {
  startLevel(1, 3);
  auto& recorder = on<vehicle::ReplayRecorder>("Vehicles/Car1");
  Transform& car = object("Vehicles/Car1").transform();
  const glm::vec3 start = car.position();
  recorder.startRecording();
  run(0.2, kStep);
  // The jump of 5 units marks the recording: its first 0.2 s lie at the start and the rest near
  // the new place. Playback after 0.1 s must therefore be at the start, and skipping must put the
  // car back near the new place.
  car.setPosition(start + glm::vec3(0.f, 0.f, 5.f));
  run(0.3, kStep);
  const glm::vec3 reached = car.position();

  press("startReplay");
  EXPECT_TRUE(recorder.replaying());
  EXPECT_TRUE(active("Panels/SkipReplay"));
  EXPECT_FALSE(active("Canvas"));
  run(0.1, kStep);
  EXPECT_LT(glm::distance(car.position(), start), 0.5f) << "plays from the beginning";

  press("stopReplay");
  EXPECT_FALSE(recorder.replaying());
  EXPECT_TRUE(recorder.recording());
  EXPECT_FALSE(active("Panels/SkipReplay"));
  EXPECT_TRUE(active("Canvas"));
  EXPECT_LT(glm::distance(car.position(), reached), 0.5f);
  EXPECT_FALSE(active("Panels/LevelComplete")) << "skipping a replay wins nothing";
}

TEST_F(RewindTest, AReplayThatRunsOutGivesTheDisplayBack) {
  startLevel(1, 3);
  auto& recorder = on<vehicle::ReplayRecorder>("Vehicles/Car1");
  recorder.startRecording();
  run(0.5, kStep);
  press("startReplay");
  // 0.7 s outlasts the 0.5 s recorded, so playback ends by itself.
  run(0.7, kStep);
  EXPECT_FALSE(recorder.replaying());
  EXPECT_FALSE(active("Panels/SkipReplay"));
  EXPECT_TRUE(active("Canvas"));
}

TEST_F(RewindTest, ReplayWithNothingRecordedKeepsTheDisplay) {
  startLevel(1, 3);
  // No recording was begun in this test, so the request must leave the display alone.
  press("startReplay");
  EXPECT_FALSE(active("Panels/SkipReplay"));
  EXPECT_TRUE(active("Canvas"));
}

}  // namespace
}  // namespace curbside::game::test
