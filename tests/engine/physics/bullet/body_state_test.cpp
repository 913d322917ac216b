#include "engine/physics/bullet/body_state.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_scene_fixture.h"
#include "engine/physics/rigid_body.h"

namespace curbside::test {
namespace {

struct ShapeCase {
  const char* name;
  const char* body;  // the components and children of an object named "body", standing on the ground
  bool compound;
};

class BodyShapes : public PhysicsSceneFixture, public ::testing::WithParamInterface<ShapeCase> {};

// Bullet sees a body of one collider at its centre of mass as that collider's own shape, and anything else as a
// compound; either way the body lands on the ground, and a touch names the collider that touched.
TEST_P(BodyShapes, OneCentredColliderIsItsOwnShape) {
  const ShapeCase& c = GetParam();
  loadScene("Shapes", std::string(R"({"objects": [
      {"name": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "body", "position": [0, 3, 0], )") +
                          c.body + "}]}");
  physicsSteps(100);
  const RigidBody& body = component<RigidBody>("body");
  EXPECT_EQ(body.state().body().getCollisionShape()->isCompound(), c.compound);
  EXPECT_LT(object("body").transform().position().y, 1.6f);
  const PhysicsJournal& journal = component<PhysicsJournal>("body");
  ASSERT_FALSE(journal.lines.empty());
  EXPECT_EQ(journal.lines.front(), "contact ground");
}

INSTANTIATE_TEST_SUITE_P(
    Parts, BodyShapes,
    ::testing::Values(
        ShapeCase{"OneBox",
                  R"("components": [{"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "PhysicsJournal"}])",
                  false},
        ShapeCase{"OneSphere",
                  R"("components": [{"type": "RigidBody"}, {"type": "SphereCollider"}, {"type": "PhysicsJournal"}])",
                  false},
        ShapeCase{"OffCentreBox",
                  R"("components": [{"type": "RigidBody"}, {"type": "BoxCollider", "center": [0, 0.5, 0]},
                  {"type": "PhysicsJournal"}])",
                  true},
        ShapeCase{"ShiftedCentreOfMass", R"("components": [{"type": "RigidBody", "centerOfMass": [0, -0.2, 0]},
                  {"type": "BoxCollider"}, {"type": "PhysicsJournal"}])",
                  true},
        ShapeCase{"BoxOnAChild", R"("components": [{"type": "RigidBody"}, {"type": "PhysicsJournal"}],
                  "children": [{"name": "part", "components": [{"type": "BoxCollider"}]}])",
                  true},
        ShapeCase{"TwoBoxes", R"("components": [{"type": "RigidBody"}, {"type": "BoxCollider"},
                  {"type": "BoxCollider", "center": [1, 0, 0]}, {"type": "PhysicsJournal"}])",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Parts that come and go switch the body between the two forms while it rests on the ground.
TEST_F(PhysicsSceneFixture, ABodyChangesFormAsCollidersComeAndGo) {
  loadScene("Parts", R"({"objects": [
      {"name": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "body", "position": [0, 0.5, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}],
       "children": [{"name": "wing", "position": [1, 0, 0], "components": [{"type": "BoxCollider"}]}]}]})");
  physicsSteps(20);
  const btRigidBody& body = component<RigidBody>("body").state().body();
  EXPECT_TRUE(body.getCollisionShape()->isCompound());
  object("body/wing").setActive(false);
  physicsSteps(20);
  EXPECT_FALSE(body.getCollisionShape()->isCompound());
  object("body/wing").setActive(true);
  physicsSteps(20);
  EXPECT_TRUE(body.getCollisionShape()->isCompound());
  EXPECT_NEAR(object("body").transform().position().y, 0.5f, 0.03f);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast({1, 5, 0}, {0, -1, 0}, 10.f, hit));
  EXPECT_EQ(&hit.collider->object(), &object("body/wing"));
}

}  // namespace
}  // namespace curbside::test
