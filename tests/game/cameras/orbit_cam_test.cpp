/*
 * Checks the orbit camera, first its angle clamp alone and then the whole component in a loaded
 * scene. The scene tests go through loadOrbit, which places a camera with a chosen rotation, then
 * run frames and let expectOrbiting compare the camera's pose with one computed from target,
 * pitch, yaw and distance. The camera takes its angles from the rotation it was placed with, so
 * that rotation is the main input of these tests. Slide moves a target within a frame to show that
 * the camera reads its position afterwards.
 */
#include "game/cameras/orbit_cam.h"

#include <gtest/gtest.h>

#include "camera_fixture.h"
#include "clamp_angle_cases.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigid_body.h"

namespace curbside::game {
namespace {

TEST(OrbitCamClampAngle, WrapsOnceEachWayThenClamps) {
  for (const ClampAngleCase& c : kClampAngleCases) {
    EXPECT_FLOAT_EQ(OrbitCam::ClampAngle(c.angle, c.min, c.max), c.expected)
        << c.angle << " in [" << c.min << ", " << c.max << "]";
  }
}

// Moves its object by `velocity` every frame, before the late work of the frame.
class Slide : public Behaviour {
 public:
  glm::vec3 velocity{0.f};  // m per frame
  void onFrame() override { transform().translate(velocity, Space::World); }
};

// Away from the origin, so a camera that circled the world's centre instead of its target would
// fail.
constexpr glm::vec3 kTargetPosition{1.f, 2.f, 3.f};

class OrbitCamTest : public CameraFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    CameraFixture::registerTypes(types);
    // The base registration stays in place; Slide is added because it exists only in this test.
    types.add<Slide>("Slide").field("velocity", &Slide::velocity);
  }

  // A target at kTargetPosition and a camera at `cameraPosition` turned by `cameraRotation` that orbits it.
  void loadOrbit(glm::vec3 cameraRotation, nlohmann::json orbit = {{"target", ref("target")}},
                 glm::vec3 cameraPosition = {0.f, 0.f, 0.f}) {
    // No distance is filled in here, so tests that leave it out rely on the component's default
    // matching the 5 in expectOrbiting.
    orbit["type"] = "OrbitCam";
    loadObjects({{{"name", "target"},
                  {"id", "target"},
                  {"position", {kTargetPosition.x, kTargetPosition.y, kTargetPosition.z}}},
                 {{"name", "other"}, {"id", "other"}, {"position", {-5, 0, 8}}},
                 {{"name", "camera"},
                  {"position", {cameraPosition.x, cameraPosition.y, cameraPosition.z}},
                  {"rotation", {cameraRotation.x, cameraRotation.y, cameraRotation.z}},
                  {"components", {orbit}}}});
  }

  // The camera stands `distance` from `target`, turned by (pitch, yaw, 0), and so looks straight at it.
  void expectOrbiting(glm::vec3 target, float pitch, float yaw, float distance = 5.f) {
    const glm::quat rotation = fromEuler({pitch, yaw, 0.f});
    Transform& camera = pose("camera");
    EXPECT_TRUE(sameRotation(camera.rotation(), rotation))
        << "pitch " << camera.euler().x << ", yaw " << camera.euler().y;
    // The offset starts straight behind, along -z, and is turned with the camera. With pitch 0,
    // yaw 90 and distance 5 it becomes (-5, 0, 0), which puts the camera at (-4, 2, 3) for
    // kTargetPosition.
    EXPECT_TRUE(approxEqual(camera.position(), target + rotation * glm::vec3(0.f, 0.f, -distance)));
    EXPECT_NEAR(glm::length(target - camera.position()), distance, 1e-4f);
    EXPECT_TRUE(approxEqual(camera.forward(), glm::normalize(target - camera.position())));
  }
};

struct StartPitchCase {
  float placed;  // pitch the camera is placed at; negative is tilted up
  float held;    // pitch it holds from the first frame on
  friend void PrintTo(const StartPitchCase& c, std::ostream* out) { *out << "placed at pitch " << c.placed; }
};

class OrbitCamStartPitch : public OrbitCamTest, public ::testing::WithParamInterface<StartPitchCase> {};

// A camera tilted up reads its pitch back as 350 for -10. Read signed, the clamp keeps it at -10 instead of
// tipping it to the upper limit of 80.
TEST_P(OrbitCamStartPitch, IsClampedOnTheFirstFrameAndReadSigned) {
  loadOrbit({GetParam().placed, 200.f, 0.f});
  step();
  expectOrbiting(kTargetPosition, GetParam().held, 200.f);
}

// One start beyond each limit, and three inside the range that must come through unchanged.
INSTANTIATE_TEST_SUITE_P(Placements, OrbitCamStartPitch,
                         ::testing::Values(StartPitchCase{85.f, 80.f}, StartPitchCase{-30.f, -20.f},
                                           StartPitchCase{-10.f, -10.f}, StartPitchCase{40.f, 40.f},
                                           StartPitchCase{0.f, 0.f}));

TEST_F(OrbitCamTest, PlacedTiltedUpItReadsThreeHundredFiftyYetKeepsLookingUp) {
  loadOrbit({-10.f, 0.f, 0.f});
  EXPECT_NEAR(pose("camera").euler().x, 350.f, 1e-3f);
  step();
  EXPECT_NEAR(pose("camera").euler().x, 350.f, 1e-3f);
  EXPECT_GT(pose("camera").forward().y, 0.f);
}

TEST_F(OrbitCamTest, WithoutATargetTheObjectIsNotMovedOrTurned) {
  // The target is an explicit null, and the pose is compared exactly below because nothing should
  // write to it.
  loadOrbit({30.f, 45.f, 0.f}, {{"target", nullptr}}, {4.f, 5.f, 6.f});
  const glm::quat placed = pose("camera").rotation();
  step(5);
  EXPECT_EQ(pose("camera").position(), glm::vec3(4.f, 5.f, 6.f));
  EXPECT_EQ(pose("camera").rotation(), placed);
}

TEST_F(OrbitCamTest, FollowsATargetMovedDuringTheFrameWithinThatFrame) {
  loadOrbit({20.f, -60.f, 0.f}, {{"target", ref("target")}, {"distance", 7.5f}});
  // Added after the camera was loaded, so the test does not lean on the target's mover having been
  // created first.
  object("target").addComponent<Slide>().velocity = {0.5f, -0.25f, 1.f};
  for (int frame = 1; frame <= 4; ++frame) {
    step();
    SCOPED_TRACE(frame);
    // The target's position is read after the step, so a camera one frame late would be about 1.15
    // m off. Yaw -60 is expected as 300, the same rotation with the quaternion's sign flipped,
    // which sameRotation accepts.
    expectOrbiting(pose("target").position(), 20.f, 300.f, 7.5f);
  }
  // Guards against passing with a target that never moved: it must end at (3, 1, 7).
  EXPECT_TRUE(approxEqual(pose("target").position(), kTargetPosition + 4.f * glm::vec3(0.5f, -0.25f, 1.f)));
}

TEST_F(OrbitCamTest, JumpsToANewTargetOnTheNextFrame) {
  // Only the target changes later, so pitch 15 and yaw 90 must survive the switch.
  loadOrbit({15.f, 90.f, 0.f});
  step();
  component<OrbitCam>("camera").target = &object("other");
  step();
  expectOrbiting(pose("other").position(), 15.f, 90.f);
}

TEST_F(OrbitCamTest, FreezesTheRotationOfItsRigidBody) {
  // Gravity is off so that the body does not fall while the steps run. The target has no position
  // and sits at the origin.
  loadObjects(
      {{{"name", "target"}, {"id", "target"}},
       {{"name", "camera"},
        {"rotation", {10, 0, 0}},
        {"components",
         {{{"type", "RigidBody"}, {"useGravity", false}}, {{"type", "OrbitCam"}, {"target", ref("target")}}}}}});
  step();
  const RigidBody& body = component<RigidBody>("camera");
  EXPECT_TRUE(body.freezeRotationX && body.freezeRotationY && body.freezeRotationZ);
  physicsSteps(3);
  expectOrbiting(glm::vec3(0.f), 10.f, 0.f);
}

}  // namespace
}  // namespace curbside::game
