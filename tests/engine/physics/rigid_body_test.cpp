/*
 * Tests how a rigid body and its scene object drive each other. A simulated body writes its pose
 * to the object, while code that moves the object moves the body, whether kinematic or dynamic.
 * Further tests cover colliders on child objects, which join the body above them, and rotation
 * frozen about single axes. Scenes that need a floor get it from sceneWith; with 0.02 s steps, 100
 * steps are two seconds.
 */
#include "engine/physics/rigid_body.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/physics/box_collider.h"
#include "physics_scene_fixture.h"

namespace curbside::test {
namespace {

// The ground's top face is at height 0, so an upright unit crate rests with its centre at 0.5.
constexpr const char* kGround =
    R"({"name": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]})";

std::string sceneWith(const std::string& objects) {
  return std::string(R"({"objects": [)") + kGround + "," + objects + "]}";
}

class RigidBodyTest : public PhysicsSceneFixture {};

TEST_F(RigidBodyTest, FallsAndComesToRestOnStaticGroundWithItsPoseOnItsObject) {
  loadScene("Fall", sceneWith(R"({"name": "crate", "position": [2, 3, 0],
      "components": [{"type": "RigidBody", "mass": 5}, {"type": "BoxCollider"}]})"));
  physicsSteps(100);
  const SceneObject& crate = object("crate");
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate.transform().position().x, 2.f, 1e-3f);
  EXPECT_LT(glm::length(component<RigidBody>("crate").velocity()), 0.05f);
}

TEST_F(RigidBodyTest, KinematicFlipHoldsTheBodyExactlyAndReleasesItAtRest) {
  loadScene("Flip", sceneWith(R"({"name": "crate", "position": [0, 6, 0],
      "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})"));
  physicsSteps(20);
  RigidBody& body = component<RigidBody>("crate");
  Transform& transform = object("crate").transform();
  ASSERT_LT(body.velocity().y, -1.f);  // falling

  body.setKinematic(true);
  // Read after the flip, so the comparison covers the steps that follow: the pose must stay bit
  // for bit the same, not merely close.
  const glm::vec3 held = transform.position();
  EXPECT_EQ(body.velocity(), glm::vec3(0.f));
  physicsSteps(30);
  EXPECT_EQ(transform.position(), held);

  // A kinematic body follows its object: a ray finds it where code put it.
  transform.setPosition(held + glm::vec3(5, 0, 0));
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(held + glm::vec3(5, 5, 0), {0, -1, 0}, 10.f, hit));
  EXPECT_EQ(&hit.collider->object(), &object("crate"));
  EXPECT_NEAR(hit.point.y, held.y + 0.5f, 1e-4f);

  body.setKinematic(false);
  // The 5 m jump made while kinematic must not turn into speed on release; otherwise the crate
  // would be flung sideways and miss x = 5 at the end.
  EXPECT_EQ(body.velocity(), glm::vec3(0.f));
  EXPECT_EQ(transform.position(), held + glm::vec3(5, 0, 0));
  physicsSteps(150);
  EXPECT_NEAR(transform.position().y, 0.5f, 0.02f);
  EXPECT_NEAR(transform.position().x, 5.f, 1e-3f);
}

// Without gravity the puck's path is plain arithmetic: 2 m/s over 10 steps of 0.02 s is 0.4 m.
// After the teleport, 5 more steps carry it 0.2 m from -10 to -9.8, which holds only if the
// velocity survived the move.
TEST_F(RigidBodyTest, MovingTheObjectOfADynamicBodyTeleportsItAndKeepsItsVelocity) {
  loadScene("Teleport", R"({"objects": [{"name": "puck", "components": [
      {"type": "RigidBody", "useGravity": false, "angularDrag": 0}, {"type": "SphereCollider"}]}]})");
  physicsSteps(1);
  RigidBody& body = component<RigidBody>("puck");
  body.setVelocity({2, 0, 0});
  physicsSteps(10);
  EXPECT_NEAR(object("puck").transform().position().x, 0.4f, 1e-4f);

  object("puck").transform().setPosition({-10, 1, 0});
  physicsSteps(5);
  EXPECT_NEAR(object("puck").transform().position().x, -9.8f, 1e-4f);
  EXPECT_NEAR(object("puck").transform().position().y, 1.f, 1e-5f);
  EXPECT_NEAR(body.velocity().x, 2.f, 1e-4f);
}

TEST_F(RigidBodyTest, CollidersOnChildObjectsMoveWithTheNearestBody) {
  loadScene("Children", sceneWith(R"({"name": "cart", "position": [0, 4, 0],
      "components": [{"type": "RigidBody", "mass": 10}],
      "children": [{"name": "left", "position": [-1, 0, 0], "components": [{"type": "BoxCollider"}]},
                   {"name": "right", "position": [1, 0, 0], "components": [{"type": "BoxCollider"}]}]},
      {"name": "post", "position": [8, 1, 0], "components": [{"type": "BoxCollider"}]})"));
  physicsSteps(100);
  // Both boxes are one body: it lands level, resting on both.
  EXPECT_NEAR(object("cart").transform().position().y, 0.5f, 0.02f);
  // With one box missing from the body, the cart would be supported on one side only and would
  // tilt.
  EXPECT_NEAR(object("cart").transform().euler().z, 0.f, 0.5f);
  const Collider& left = component<BoxCollider>("cart/left");
  EXPECT_EQ(left.body(), &component<RigidBody>("cart"));
  EXPECT_EQ(&left.bodyObject(), &object("cart"));
  // A collider with no rigid body above it is static: its body is null, and its own object stands
  // in as the body object.
  const Collider& post = component<BoxCollider>("post");
  EXPECT_EQ(post.body(), nullptr);
  EXPECT_EQ(&post.bodyObject(), &object("post"));
}

struct FreezeCase {
  const char* name;
  // Spliced into the RigidBody's JSON right after its type, so a non-empty text must begin with a
  // comma.
  const char* freeze;
  bool keepsItsTilt;
};

// Inherits the plain fixture's scene setup and adds only the parameter, so the two kinds of test
// share one ground.
class FrozenRotation : public RigidBodyTest, public ::testing::WithParamInterface<FreezeCase> {};

// A box dropped on its edge tips over, unless its rotation about the world's z axis is frozen.
TEST_P(FrozenRotation, TipsOverUnlessFrozen) {
  const FreezeCase& c = GetParam();
  loadScene("Tilt", sceneWith(std::string(R"({"name": "crate", "position": [0, 2, 0], "rotation": [0, 0, 30],
      "components": [{"type": "BoxCollider"}, {"type": "RigidBody")") +
                              c.freeze + "}]}"));
  physicsSteps(150);
  const float roll = object("crate").transform().euler().z;
  if (c.keepsItsTilt) {
    EXPECT_NEAR(roll, 30.f, 0.1f);
  } else {
    // A crate lying flat has a roll that is a multiple of 90 degrees, at least 30 from where it
    // began, so a 10 degree margin tells it clearly from one that kept its tilt.
    EXPECT_GT(std::abs(deltaAngle(roll, 30.f)), 10.f);
  }
}

// The last case freezes the other two axes and must still tip: the tilt is about z, so a freeze
// applied to the wrong axis would show here or in the case before.
INSTANTIATE_TEST_SUITE_P(
    Axes, FrozenRotation,
    ::testing::Values(FreezeCase{"Free", "", false}, FreezeCase{"RollFrozen", R"(, "freezeRotationZ": true)", true},
                      FreezeCase{"PitchAndYawFrozen", R"(, "freezeRotationX": true, "freezeRotationY": true)", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::test
