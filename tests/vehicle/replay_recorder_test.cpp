/*
 * Records a drive, replays it and compares the car's poses. Recording takes a sample per physics
 * step; a replay makes the body kinematic and moves it one sample per step until the samples run
 * out or it is toggled off. The body then gets back the kinematic state it had before.
 */
#include "vehicle/replay_recorder.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/physics/rigid_body.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

using vehicle::ReplayRecorder;

class ReplayRecorderTest : public VehicleSceneFixture {
 protected:
  void SetUp() override {
    loadVehicleScene();
    physicsSteps(25);
  }
  ReplayRecorder& recorder() { return component<ReplayRecorder>("car"); }
  Pose carPose() { return {carTransform().position(), carTransform().rotation()}; }
  // Drives a curve while recording; returns the pose before the drive and after each of its steps.
  std::vector<Pose> recordCurve(int steps) {
    // Toggled before and after the drive, so no recording may be running when this is called.
    recorder().toggleRecording();
    // With the starting pose the path has steps + 1 entries, and path[i] is the pose after i
    // steps. Samples are taken at the start of a step, so sample i matches path[i].
    std::vector<Pose> path{carPose()};
    engine().input().press(Key::Up);
    engine().input().press(Key::Right);
    for (int i = 0; i < steps; ++i) {
      physicsSteps(1);
      path.push_back(carPose());
    }
    engine().input().release(Key::Up);
    engine().input().release(Key::Right);
    recorder().toggleRecording();
    return path;
  }
};

TEST_F(ReplayRecorderTest, ARecordedDriveReplaysAlongTheSamePath) {
  const std::vector<Pose> driven = recordCurve(150);
  ASSERT_EQ(recorder().sampleCount(), 150u);  // one sample at the start of each recorded step
  // Without this check, a car that never moved would pass the comparison below.
  EXPECT_GT(glm::length(driven.back().position - driven.front().position), 10.f);
  physicsSteps(50);  // drives on a little after the recording stopped

  recorder().toggleReplay();
  EXPECT_TRUE(recorder().replaying());
  EXPECT_TRUE(component<RigidBody>("car").isKinematic());
  // The toggle itself puts the car at the first sample, before any step has run.
  EXPECT_TRUE(approxEqual(carTransform().position(), driven[0].position));
  // The 150 samples match driven[0] to driven[149]; the pose after the last recorded step has no
  // sample.
  for (std::size_t i = 1; i < 150; ++i) {
    physicsSteps(1);
    ASSERT_TRUE(approxEqual(carTransform().position(), driven[i].position)) << "step " << i;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    ASSERT_LT(1.f - std::abs(glm::dot(carTransform().rotation(), driven[i].rotation)), 1e-6f) << "step " << i;
  }
  physicsSteps(1);  // past the last sample the replay ends by itself
  EXPECT_FALSE(recorder().replaying());
  EXPECT_FALSE(component<RigidBody>("car").isKinematic());
  EXPECT_EQ(recorder().sampleCount(), 150u);  // kept for another replay
}

TEST_F(ReplayRecorderTest, TogglingTheReplayOffReleasesTheBodyWhereTheReplayWas) {
  const std::vector<Pose> driven = recordCurve(100);
  recorder().toggleReplay();
  physicsSteps(30);
  recorder().toggleReplay();
  EXPECT_FALSE(recorder().replaying());
  EXPECT_FALSE(component<RigidBody>("car").isKinematic());
  EXPECT_TRUE(approxEqual(carTransform().position(), driven[30].position));
  // The car is released at rest and does not get back the speed it had at this point of the drive.
  EXPECT_EQ(component<RigidBody>("car").velocity(), glm::vec3(0.f));
}

TEST_F(ReplayRecorderTest, AKinematicBodyStaysKinematicAfterTheReplay) {
  recordCurve(20);
  // Set before the replay, so ending it must restore this state instead of simply clearing the
  // flag.
  component<RigidBody>("car").setKinematic(true);
  recorder().startReplay();
  physicsSteps(30);
  EXPECT_FALSE(recorder().replaying());
  EXPECT_TRUE(component<RigidBody>("car").isKinematic());
}

TEST_F(ReplayRecorderTest, ANewRecordingDropsTheOldOneAndKeepsOnlyItsLastSeconds) {
  recordCurve(40);
  recorder().maxRecordSeconds = 0.5f;
  recorder().startRecording();
  EXPECT_EQ(recorder().sampleCount(), 0u);
  physicsSteps(100);
  // At 0.02 s a step, 0.5 s holds 25 samples, so 75 of the 100 steps have been dropped.
  EXPECT_EQ(recorder().sampleCount(), 25u);
  recorder().startReplay();
  EXPECT_FALSE(recorder().recording());
}

TEST_F(ReplayRecorderTest, AReplayWithoutSamplesDoesNotStart) {
  recorder().startReplay();
  EXPECT_FALSE(recorder().replaying());
  EXPECT_FALSE(component<RigidBody>("car").isKinematic());
}

}  // namespace
}  // namespace curbside::test
