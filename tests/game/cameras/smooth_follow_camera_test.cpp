/*
 * Checks the follow camera, which eases its heading and height toward those of a vehicle while
 * keeping a fixed horizontal distance behind it. loadFollow builds a scene with two vehicles, a
 * gameplay manager naming the one being driven, and the camera. The tests then turn or swap
 * vehicles, advance by physics steps and compare the pose with values worked out by hand. Single
 * steps show the share of the way covered, and runs of hundreds of steps show where the camera
 * settles.
 */
#include "game/cameras/smooth_follow_camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "camera_fixture.h"
#include "game/gameplay/game_play_manager.h"

namespace curbside::game {
namespace {

// These must match the component's own defaults, since loadFollow passes neither value on.
constexpr float kDistance = 10.f;
constexpr float kHeight = 5.f;

class SmoothFollowCameraTest : public CameraFixture {
 protected:
  // Vehicle "a" at the origin facing +z, vehicle "b" elsewhere facing +x, the gameplay manager (kept from running its
  // level flow) driving "a", and the camera at `cameraPosition` looking at "a".
  void loadFollow(nlohmann::json follow = nlohmann::json::object(),
                  glm::vec3 cameraPosition = {0.f, kHeight, -kDistance}, nlohmann::json player = ref("a")) {
    // A test may pass {}, which is a null JSON value; assigning the first key turns it into an
    // object.
    follow["type"] = "SmoothFollowCamera";
    // Filled in only when the key is missing, so a test can pass an explicit null to go without a
    // manager.
    if (!follow.contains("gpm")) follow["gpm"] = ref("gpm");
    loadObjects({{{"name", "gpm"},
                  {"id", "gpm"},
                  {"components", {{{"type", "GamePlayManager"}, {"enabled", false}, {"player", player}}}}},
                 {{"name", "a"}, {"id", "a"}},
                 {{"name", "b"}, {"id", "b"}, {"position", {30, 2, 10}}, {"rotation", {0, 90, 0}}},
                 {{"name", "camera"},
                  {"position", {cameraPosition.x, cameraPosition.y, cameraPosition.z}},
                  {"components", {follow}}}});
    // Sets the heading the easing starts from: from the default position, behind "a" on the z
    // axis, it is yaw 0.
    pose("camera").lookAt(glm::vec3(0.f));
  }
  GamePlayManager& gpm() { return component<GamePlayManager>("gpm"); }
  Transform& camera() { return pose("camera"); }
  float heading() { return camera().euler().y; }
  void expectLookingAt(const std::string& path) {
    EXPECT_TRUE(approxEqual(camera().forward(), glm::normalize(pose(path).position() - camera().position())));
  }
};

class SmoothFollowCameraHeight : public SmoothFollowCameraTest, public ::testing::WithParamInterface<float> {};

TEST_P(SmoothFollowCameraHeight, StaysExactlyItsDistanceBehindWhileItEasesIn) {
  // Starts off to the side and too high, so both heading and height have some way to go.
  loadFollow({{"height", GetParam()}}, {7.f, 20.f, 3.f});
  pose("a").setEuler({0.f, 30.f, 0.f});
  for (int steps = 0; steps < 400; ++steps) {
    physicsSteps(1);
    // Checked after each step because the distance is not eased: it must be right from the first
    // step on.
    ASSERT_NEAR(horizontalDistance(camera().position(), glm::vec3(0.f)), kDistance, 1e-4f) << "step " << steps;
  }
  // For yaw 30 this is about (-5, 0, -8.66). The vehicle stands at height 0, so the camera's final
  // height is the parameter itself.
  const glm::vec3 behind = -(fromEuler({0.f, 30.f, 0.f}) * kWorldForward) * kDistance;
  EXPECT_TRUE(glm::all(glm::epsilonEqual(camera().position(), glm::vec3(behind.x, GetParam(), behind.z), 1e-3f)));
  expectLookingAt("a");
}

INSTANTIATE_TEST_SUITE_P(Heights, SmoothFollowCameraHeight, ::testing::Values(5.f, 0.f, 30.f, -3.f));

struct SwingCase {
  float targetYaw;
  float turn;  // the signed turn the camera makes to get behind it
  friend void PrintTo(const SwingCase& c, std::ostream* out) { *out << "target yaw " << c.targetYaw; }
};

class SmoothFollowCameraSwing : public SmoothFollowCameraTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SmoothFollowCameraSwing, TurnsTheShorterWayAndNeverAFullTurn) {
  loadFollow();
  pose("a").setEuler({0.f, GetParam().targetYaw, 0.f});
  float turned = 0.f;
  float previous = heading();
  for (int steps = 0; steps < 500; ++steps) {
    physicsSteps(1);
    // The signed shorter difference, so that passing from 359 to 1 counts as +2 and not as -358.
    const float change = deltaAngle(previous, heading());
    // The product is negative only if a step goes against the expected direction; a step without
    // any turn passes.
    ASSERT_GE(change * GetParam().turn, 0.f) << "turned against its way at step " << steps;
    turned += change;
    previous = heading();
  }
  // The sum of the steps tells -170 from 190, which the final heading alone could not.
  EXPECT_NEAR(turned, GetParam().turn, 0.05f);
}

// Targets past 180 are reached the other way round: 190 by -170 and 350 by -10. At exactly 180
// both ways are equally long, and the positive one is expected.
INSTANTIATE_TEST_SUITE_P(Turns, SmoothFollowCameraSwing,
                         ::testing::Values(SwingCase{170.f, 170.f}, SwingCase{190.f, -170.f}, SwingCase{180.f, 180.f},
                                           SwingCase{350.f, -10.f}));

struct DampingCase {
  float damping;   // per second, for heading and height alike
  float fraction;  // of the way covered in one 0.02 s step
  friend void PrintTo(const DampingCase& c, std::ostream* out) { *out << "damping " << c.damping; }
};

class SmoothFollowCameraDamping : public SmoothFollowCameraTest, public ::testing::WithParamInterface<DampingCase> {};

TEST_P(SmoothFollowCameraDamping, CoversItsShareOfTheWayAndSnapsAboveOne) {
  // The camera starts 10 m above its wanted height and 90 degrees off its wanted heading. With
  // damping 25 one step covers half of each, giving heading 45 and height 10.
  loadFollow({{"rotationDamping", GetParam().damping}, {"heightDamping", GetParam().damping}}, {0.f, 15.f, -kDistance});
  pose("a").setEuler({0.f, 90.f, 0.f});
  physicsSteps(1);
  EXPECT_NEAR(heading(), 90.f * GetParam().fraction, 1e-3f);
  EXPECT_NEAR(camera().position().y, 15.f + (kHeight - 15.f) * GetParam().fraction, 1e-4f);
}

// The fraction is damping x 0.02, held at 1: 3 gives 0.06, while 60 would give 1.2 and swing past
// the goal without that limit.
INSTANTIATE_TEST_SUITE_P(Factors, SmoothFollowCameraDamping,
                         ::testing::Values(DampingCase{3.f, 0.06f}, DampingCase{25.f, 0.5f}, DampingCase{50.f, 1.f},
                                           DampingCase{60.f, 1.f}, DampingCase{1000.f, 1.f}));

TEST_F(SmoothFollowCameraTest, AfterAVehicleSwapStandsBehindTheNewOneAndEasesOnWithoutAJump) {
  loadFollow();
  physicsSteps(1);
  // The camera already stood in its resting place behind "a", so the first step must leave it
  // there.
  ASSERT_TRUE(approxEqual(camera().position(), {0.f, kHeight, -kDistance}));

  gpm().player = &object("b");
  physicsSteps(1);
  // Heading and height still come from "a" (yaw 0, height 0 + 5): behind "b" along +z, at the old height.
  EXPECT_TRUE(approxEqual(camera().position(), {30.f, kHeight, 0.f}));
  expectLookingAt("b");

  physicsSteps(1);
  // Now they ease toward "b": 3 x 0.02 of the 90 degrees, 2 x 0.02 of the 2 m rise.
  EXPECT_NEAR(heading(), 5.4f, 1e-3f);
  EXPECT_NEAR(camera().position().y, kHeight + 0.08f, 1e-5f);
  EXPECT_NEAR(horizontalDistance(camera().position(), pose("b").position()), kDistance, 1e-4f);

  physicsSteps(500);
  // "b" stands at (30, 2, 10) facing +x, so ten behind it is x = 20 and five above it is y = 7.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(camera().position(), glm::vec3(20.f, 7.f, 10.f), 1e-3f)));
  expectLookingAt("b");
}

TEST_F(SmoothFollowCameraTest, WaitsForTheLoaderToNameTheVehicle) {
  loadFollow({}, {3.f, 4.f, 5.f}, nullptr);
  physicsSteps(5);
  EXPECT_EQ(camera().position(), glm::vec3(3.f, 4.f, 5.f));
  gpm().player = &object("b");
  physicsSteps(1);
  // Only the horizontal distance is checked, because after one step the height is still easing up
  // from 4 toward 7.
  EXPECT_NEAR(horizontalDistance(camera().position(), pose("b").position()), kDistance, 1e-4f);
  expectLookingAt("b");
}

TEST_F(SmoothFollowCameraTest, WithoutAGameplayManagerFollowsItsOwnTarget) {
  // The manager is still in the scene with "a" as its player, so settling behind "b" shows that
  // the camera's own target was used.
  loadFollow({{"gpm", nullptr}, {"target", ref("b")}});
  physicsSteps(400);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(camera().position(), glm::vec3(20.f, 7.f, 10.f), 1e-3f)));
  expectLookingAt("b");
}

TEST_F(SmoothFollowCameraTest, MovesOnlyInPhysicsSteps) {
  loadFollow({}, {7.f, 20.f, 3.f});
  // With time stopped, frames still run but no physics step falls due. The camera starts away from
  // its resting place, so even one step would move it.
  engine().clock().setTimeScale(0.f);
  step(10);
  EXPECT_EQ(camera().position(), glm::vec3(7.f, 20.f, 3.f));
}

}  // namespace
}  // namespace curbside::game
