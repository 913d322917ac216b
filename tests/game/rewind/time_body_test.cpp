#include "game/rewind/time_body.h"

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

constexpr float kSpeed = 2.f;  // m/s along +x: the car's x tells how many physics steps it has driven

// A car drifting along +x without gravity or drag, with the recorder's defaults.
constexpr const char* kDrivingCar = R"({"objects": [
  {"name": "car", "tag": "Player", "position": [0, 1, 0], "components": [
    {"type": "RigidBody", "useGravity": false, "angularDrag": 0},
    {"type": "BoxCollider", "size": [2, 1, 4]},
    {"type": "TimeBody"}]}]})";

class TimeBodyTest : public WorldFixture {
 protected:
  // Loads the car and runs its first activation without a physics step: the history is still empty.
  void startCar() {
    loadScene("Road", kDrivingCar);
    engine().frame(0.0);
    body().setVelocity({kSpeed, 0, 0});
  }
  TimeBody& recorder() { return component<TimeBody>("car"); }
  RigidBody& body() { return component<RigidBody>("car"); }
  float carX() { return object("car").transform().position().x; }
};

TEST_F(TimeBodyTest, TenSecondsOfDrivingKeepTheNewest251PosesNewestFirst) {
  startCar();
  physicsSteps(500);
  const auto& history = recorder().pointsInTime;
  ASSERT_EQ(history.size(), 251u);
  // Each step records the pose the step started from, before physics moved the car on.
  EXPECT_NEAR(history.front().position.x, carX() - kSpeed * 0.02f, 1e-3f);
  EXPECT_NEAR(history.back().position.x, history.front().position.x - kSpeed * 5.f, 1e-3f);
  for (std::size_t i = 1; i < history.size(); ++i) {
    ASSERT_NEAR(history[i - 1].position.x - history[i].position.x, kSpeed * 0.02f, 1e-3f) << "sample " << i;
  }
  EXPECT_EQ(recorder().rb.get(), &body());
}

TEST_F(TimeBodyTest, ARewindRetracesThePathAndStopsByItselfAtTheOldestSample) {
  startCar();
  physicsSteps(50);
  const glm::vec3 start = recorder().pointsInTime.back().position;
  call(recorder(), "StartRewind");
  EXPECT_TRUE(body().isKinematic());

  physicsSteps(10);  // back through the ten newest samples
  EXPECT_NEAR(carX(), start.x + kSpeed * 0.02f * 40, 1e-3f);
  EXPECT_EQ(recorder().pointsInTime.size(), 40u);
  EXPECT_TRUE(recorder().isRewinding);

  physicsSteps(40);  // the oldest sample: where the car stood at the first step
  EXPECT_NEAR(carX(), start.x, 1e-4f);
  EXPECT_TRUE(recorder().pointsInTime.empty());
  EXPECT_TRUE(recorder().isRewinding);

  physicsSteps(1);  // nothing left: the rewind ends and the car is dynamic again, at rest
  EXPECT_FALSE(recorder().isRewinding);
  EXPECT_FALSE(body().isKinematic());
  EXPECT_NEAR(carX(), start.x, 1e-4f);
  EXPECT_NEAR(body().velocity().x, 0.f, 1e-4f);

  physicsSteps(3);  // the history starts again from where the playback stopped
  ASSERT_EQ(recorder().pointsInTime.size(), 3u);
  EXPECT_NEAR(recorder().pointsInTime.back().position.x, start.x, 1e-4f);
}

TEST_F(TimeBodyTest, StopRewindWhileRecordingOnlyClearsTheKinematicFlag) {
  startCar();
  physicsSteps(20);
  body().setKinematic(true);
  const glm::vec3 newest = recorder().pointsInTime.front().position;
  call(recorder(), "StopRewind");
  EXPECT_FALSE(body().isKinematic());
  EXPECT_FALSE(recorder().isRewinding);
  ASSERT_EQ(recorder().pointsInTime.size(), 20u);
  EXPECT_EQ(recorder().pointsInTime.front().position, newest);
}

TEST_F(TimeBodyTest, StartRewindWithAnEmptyHistoryStopsAtTheNextPhysicsStep) {
  startCar();
  ASSERT_TRUE(recorder().pointsInTime.empty());
  call(recorder(), "StartRewind");
  EXPECT_TRUE(recorder().isRewinding);
  EXPECT_TRUE(body().isKinematic());
  physicsSteps(1);
  EXPECT_FALSE(recorder().isRewinding);
  EXPECT_FALSE(body().isKinematic());
  EXPECT_TRUE(recorder().pointsInTime.empty());  // the stopping step plays back, it does not record
  physicsSteps(1);
  EXPECT_EQ(recorder().pointsInTime.size(), 1u);
}

TEST_F(TimeBodyTest, TheReturnKeyRewindsWhileItIsHeld) {
  startCar();
  physicsSteps(20);
  engine().input().press(Key::Return);
  physicsSteps(1);  // this frame's step still records; the key is seen afterwards, in the frame
  EXPECT_TRUE(recorder().isRewinding);
  EXPECT_TRUE(body().isKinematic());
  physicsSteps(5);
  EXPECT_EQ(recorder().pointsInTime.size(), 16u);

  engine().input().release(Key::Return);
  physicsSteps(1);
  EXPECT_FALSE(recorder().isRewinding);
  EXPECT_FALSE(body().isKinematic());
  EXPECT_EQ(recorder().pointsInTime.size(), 15u);
  physicsSteps(1);
  EXPECT_EQ(recorder().pointsInTime.size(), 16u);
}

struct HistoryCase {
  const char* name;
  float recordTime;
  std::size_t kept;  // samples after a long drive
};

class HistoryLength : public TimeBodyTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryLength, IsRecordTimeInNearestWholeStepsPlusOne) {
  startCar();
  recorder().recordTime = GetParam().recordTime;
  physicsSteps(300);
  EXPECT_EQ(recorder().pointsInTime.size(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(RecordTimes, HistoryLength,
                         ::testing::Values(HistoryCase{"OneSecond", 1.f, 51u}, HistoryCase{"RoundsDown", 0.026f, 2u},
                                           HistoryCase{"RoundsUp", 0.034f, 3u}, HistoryCase{"Zero", 0.f, 1u},
                                           HistoryCase{"Negative", -1.f, 1u}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::game
