/*
 * Steps a one-object scene for a second of frames and checks how far its van has moved and turned.
 * A MotionCase supplies the components that go before the ConstantMotion, the time scale and the
 * enabled flag, which the test splices into the scene JSON. The same rates are expected with no
 * body, a kinematic one and a dynamic one.
 */
#include "vehicle/constant_motion.h"

#include <gtest/gtest.h>

#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

struct MotionCase {
  const char* name;
  // Spliced in right before the ConstantMotion entry, so a non-empty fragment has to end with a
  // comma.
  const char* body;  // components before the ConstantMotion
  float timeScale;
  bool enabled;
  float distance;  // m along +z after one second of frames
  float yaw;       // degrees after the same second
};

class ConstantMotionTest : public VehicleSceneFixture, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(ConstantMotionTest, MovesAtItsRatesInScaledTime) {
  const MotionCase& c = GetParam();
  loadScene("Traffic", std::string(R"({"objects": [{"name": "van", "components": [)") + c.body +
                           R"({"type": "ConstantMotion", "velocity": [0, 0, 2], "angularVelocity": [0, 30, 0],
                                "localSpace": false, "enabled": )" +
                           (c.enabled ? "true" : "false") + "}]}]}");
  // Set before the first frame so that the whole second runs at this scale: at 0.5 the van gets
  // half a second, so 2 m/s gives 1 m and 30 degrees/s gives 15.
  engine().clock().setTimeScale(c.timeScale);
  step(60, 1.0 / 60.0);
  const Transform& van = object("van").transform();
  EXPECT_NEAR(van.position().z, c.distance, 0.02f);
  EXPECT_NEAR(van.position().x, 0.f, 1e-4f);
  EXPECT_NEAR(deltaAngle(0.f, van.euler().y), c.yaw, 0.3f);
}

constexpr const char* kKinematic = R"({"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider"},)";
// Gravity and angular drag are off so that neither disturbs the rates during the second.
constexpr const char* kDynamic =
    R"({"type": "RigidBody", "useGravity": false, "angularDrag": 0}, {"type": "BoxCollider"},)";

INSTANTIATE_TEST_SUITE_P(Cases, ConstantMotionTest,
                         ::testing::Values(MotionCase{"Plain", "", 1.f, true, 2.f, 30.f},
                                           MotionCase{"PlainHalfSpeed", "", 0.5f, true, 1.f, 15.f},
                                           MotionCase{"PlainPaused", "", 0.f, true, 0.f, 0.f},
                                           MotionCase{"PlainDisabled", "", 1.f, false, 0.f, 0.f},
                                           MotionCase{"KinematicBody", kKinematic, 1.f, true, 2.f, 30.f},
                                           MotionCase{"KinematicBodyPaused", kKinematic, 0.f, true, 0.f, 0.f},
                                           MotionCase{"DynamicBody", kDynamic, 1.f, true, 2.f, 30.f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::test
