/*
 * Loads small scenes in which a fixed joint carries a load, steps the physics and reads the result
 * from the joint, the journal on the same object and the object's height. One parameterized test
 * brackets the lamp's weight with break forces to see the joint give way or hold. The other hangs
 * a load from a kinematic body that code moves, and expects the load to follow.
 */
#include "engine/physics/fixed_joint.h"

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "physics_scene_fixture.h"

namespace curbside::test {
namespace {

// A 10 kg lamp held up by a joint to the world: the joint carries its weight, 98.1 N.
std::string hangingLamp(float breakForce) {
  // std::to_string writes a float in fixed notation, so 1e6 becomes 1000000.000000 and stays a
  // plain JSON number.
  return R"({"objects": [{"name": "lamp", "position": [0, 3, 0], "components": [
      {"type": "RigidBody", "mass": 10}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},
      {"type": "FixedJoint", "breakForce": )" +
         std::to_string(breakForce) + R"(}, {"type": "PhysicsJournal"}]}]})";
}

struct BreakCase {
  float breakForce;
  bool breaks;
};

class JointBreaking : public PhysicsSceneFixture, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(JointBreaking, BreaksAboveItsForceAndHoldsBelow) {
  const BreakCase& c = GetParam();
  loadScene("Lamp", hangingLamp(c.breakForce));
  physicsSteps(100);
  const auto& journal = component<PhysicsJournal>("lamp");
  const auto& joint = component<FixedJoint>("lamp");
  const float height = object("lamp").transform().position().y;
  // After 100 steps of 0.02 s a lamp that broke loose at once has fallen about 19.6 m, from 3 m to
  // well below the -5 m limit, while a held one may drift by no more than a centimetre.
  if (c.breaks) {
    // Asserted first, because the recorded force below means something only if a break was
    // reported.
    ASSERT_EQ(journal.breaks, 1);
    EXPECT_NEAR(journal.lastBreakForce, 98.1f, 2.f);
    EXPECT_TRUE(joint.broken());
    EXPECT_FALSE(joint.enabled());
    EXPECT_LT(height, -5.f);  // fell freely for about two seconds
  } else {
    EXPECT_EQ(journal.breaks, 0);
    EXPECT_FALSE(joint.broken());
    EXPECT_NEAR(height, 3.f, 0.01f);
  }
}

// 95 N and 102 N lie a few newtons either side of the 98.1 N weight, so a joint that misjudges its
// load by much more than 3 percent fails one of them.
INSTANTIATE_TEST_SUITE_P(Forces, JointBreaking,
                         ::testing::Values(BreakCase{50.f, true}, BreakCase{95.f, true}, BreakCase{102.f, false},
                                           BreakCase{1e6f, false}),
                         [](const auto& info) {
                           return std::string(info.param.breaks ? "BreaksAt" : "HoldsAt") +
                                  std::to_string(static_cast<int>(info.param.breakForce)) + "N";
                         });

TEST_F(PhysicsSceneFixture, AJointCarriesItsLoadAlongWithAKinematicConnectedBody) {
  loadScene("Crane", R"({"objects": [
    {"name": "hook", "id": "hook", "position": [0, 5, 0], "components": [
      {"type": "RigidBody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.1}]},
    {"name": "load", "position": [0, 4, 0], "components": [
      {"type": "RigidBody", "mass": 20}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},
      {"type": "FixedJoint", "connectedBody": {"ref": "hook"}}]}]})");
  Transform& hook = object("hook").transform();
  for (int i = 0; i < 100; ++i) {
    // Moved before each step by 0.02 m, the hook travels 2 m in all, and the load must keep its
    // place 1 m below: x near 2, y still near 4.
    hook.translate({0.02f, 0, 0});
    physicsSteps(1);
  }
  const glm::vec3 load = object("load").transform().position();
  EXPECT_NEAR(load.x, 2.f, 0.05f);
  EXPECT_NEAR(load.y, 4.f, 0.05f);
}

}  // namespace
}  // namespace curbside::test
