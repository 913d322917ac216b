/*
 * Checks where a VehicleCamera stands and looks in its chase and top views, with plain objects as
 * targets. The first step puts the camera straight into place. After that, a turned target or a
 * change of view is eased in over scaled time, while a new target makes it jump.
 */
#include "vehicle/vehicle_camera.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

using vehicle::VehicleCamera;

constexpr const char* kCameraScene = R"({"objects": [
  {"name": "car", "id": "car", "position": [10, 0, 5]},
  {"name": "other", "id": "other", "position": [-20, 0, 0]},
  {"name": "camera", "components": [{"type": "VehicleCamera", "target": {"ref": "car"}}]}]})";

class VehicleCameraTest : public VehicleSceneFixture {
 protected:
  void SetUp() override { loadScene("Camera", kCameraScene); }
  VehicleCamera& camera() { return component<VehicleCamera>("camera"); }
  Transform& cameraTransform() { return object("camera").transform(); }
};

TEST_F(VehicleCameraTest, TheChaseViewSitsBehindAndAboveLookingAtTheTarget) {
  step(1);
  // The car at (10, 0, 5) faces +z, so 6 m behind and 2.5 m up is (10, 2.5, -1).
  EXPECT_TRUE(approxEqual(cameraTransform().position(), {10, 2.5f, -1}));
  const glm::vec3 toLookPoint = glm::normalize(glm::vec3(10, 1, 5) - cameraTransform().position());
  EXPECT_GT(glm::dot(cameraTransform().forward(), toLookPoint), 0.9999f);

  // Turned to face +x, the car is followed round to its new back over a few seconds.
  object("car").transform().setEuler({0, 90, 0});
  step(300);
  // Behind a car facing +x is 10 - 6 = 4 along x.
  EXPECT_LT(glm::distance(cameraTransform().position(), glm::vec3(4, 2.5f, 5)), 0.01f);
}

TEST_F(VehicleCameraTest, TheTopViewLooksAlongItsAngleFromAbove) {
  camera().topViewAngle = {35, 180, 0};
  // Toggled before the first step, so the top view is reached without easing.
  camera().toggleView();
  step(1);
  const glm::vec3 expected = glm::vec3(10, 0, 5) - fromEuler({35, 180, 0}) * glm::vec3(0, 0, 18);
  EXPECT_LT(glm::distance(cameraTransform().position(), expected), 1e-3f);
  EXPECT_NEAR(cameraTransform().euler().x, 35.f, 0.01f);
  EXPECT_NEAR(cameraTransform().euler().y, 180.f, 0.01f);
  // The camera stands 18 m back along its line of sight; tilted by 35 degrees that is 18 x sin 35
  // = 10.3 m up.
  EXPECT_GT(cameraTransform().position().y, 10.f);
}

TEST_F(VehicleCameraTest, EasesInScaledTimeAndJumpsToANewTarget) {
  // This step uses up the initial jump, so the toggle below has to ease.
  step(1);
  const glm::vec3 before = cameraTransform().position();
  camera().toggleView();
  engine().clock().setTimeScale(0.f);
  step(30);
  EXPECT_EQ(cameraTransform().position(), before);
  engine().clock().setTimeScale(1.f);
  step(1);
  EXPECT_GT(glm::distance(cameraTransform().position(), before), 0.01f);
  // The change of view is still easing here; the new target cuts it short.
  camera().target = &object("other");
  step(1);
  const glm::vec3 top = glm::vec3(-20, 0, 0) - fromEuler(camera().topViewAngle) * glm::vec3(0, 0, 18);
  EXPECT_LT(glm::distance(cameraTransform().position(), top), 1e-3f);
}

}  // namespace
}  // namespace curbside::test
