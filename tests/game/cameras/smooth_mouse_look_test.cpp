/*
 * Pins down a look component that steers nothing: in each of the three axis modes its object's
 * local rotation is back at the starting one after every step, whatever the pose, the mouse or the
 * parent do. The clamping helper is checked against the table in clamp_angle_cases.h, and a rigid
 * body on the same object must end up with its rotation frozen on all three axes.
 */
#include "game/cameras/smooth_mouse_look.h"

#include <gtest/gtest.h>

#include "camera_fixture.h"
#include "clamp_angle_cases.h"
#include "engine/core/input.h"
#include "engine/physics/rigid_body.h"

namespace curbside::game {
namespace {

TEST(SmoothMouseLookClampAngle, FollowsTheOrbitCameraRule) {
  for (const ClampAngleCase& c : kClampAngleCases) {
    EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.expected)
        << c.angle << " in [" << c.min << ", " << c.max << "]";
  }
}

class SmoothMouseLookAxes : public CameraFixture, public ::testing::WithParamInterface<RotationAxes> {};

TEST_P(SmoothMouseLookAxes, HoldsTheStartingLocalRotationEveryFrame) {
  loadObjects({{{"name", "rig"},
                {"rotation", {0, 40, 0}},
                {"children",
                 {{{"name", "head"},
                   {"rotation", {12, 30, 5}},
                   {"components", {{{"type", "SmoothMouseLook"}, {"axes", static_cast<int>(GetParam())}}}}}}}}});
  Transform& head = pose("rig/head");
  const glm::quat start = head.localRotation();
  step();
  EXPECT_TRUE(sameRotation(head.localRotation(), start));

  // Knocks the head well away from its start before the mouse moves, so a component that merely
  // ignored the mouse would fail: the frame has to write the stored rotation back.
  head.setLocalEuler({-50.f, 170.f, 20.f});
  engine().input().moveMouse(4.f, -3.f);
  step();
  EXPECT_TRUE(sameRotation(head.localRotation(), start));

  pose("rig").setEuler({0.f, 100.f, 0.f});  // the parent turns: the local rotation stays
  step(3);
  EXPECT_TRUE(sameRotation(head.localRotation(), start));
}

INSTANTIATE_TEST_SUITE_P(Modes, SmoothMouseLookAxes,
                         ::testing::Values(RotationAxes::MouseXAndY, RotationAxes::MouseX, RotationAxes::MouseY));

TEST_F(CameraFixture, SmoothMouseLookFreezesTheRotationOfItsRigidBody) {
  loadObjects({{{"name", "head"},
                {"components", {{{"type", "RigidBody"}, {"useGravity", false}}, {{"type", "SmoothMouseLook"}}}}}});
  step();
  const RigidBody& body = component<RigidBody>("head");
  EXPECT_TRUE(body.freezeRotationX && body.freezeRotationY && body.freezeRotationZ);
}

}  // namespace
}  // namespace curbside::game
