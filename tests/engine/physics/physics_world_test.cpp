/*
 * Tests the physics world's raycasts on loaded scenes, and its contact handling when many crates
 * rest at once. The ray tests fire mostly straight down from 10 m, so an expected distance is 10
 * minus the height of the surface hit. Several of them change the scene between two casts without
 * stepping the physics, which requires a raycast to see moved, deactivated and reactivated
 * colliders by itself.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "physics_scene_fixture.h"

namespace curbside::test {
namespace {

struct RayCase {
  const char* name;
  const char* object;  // one object named "target" at the origin, hit from 10 m above
  float distance;
};

// Takes the scene fixture and the parameter interface separately, since the fixture is shared with
// tests that have no parameter.
class RaycastShapes : public PhysicsSceneFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastShapes, HitsTheScaledSurfaceFacingTheRay) {
  const RayCase& c = GetParam();
  loadScene("Ray", std::string(R"({"objects": [)") + c.object + "]}");
  RaycastHit hit;
  // The ray runs 0.1 m off the axis, which shows in the round shapes: the sphere, scaled to radius
  // 1, is met at height sqrt(1 - 0.01) = 0.995, hence 9.005. The capsule's cap, of radius 0.5
  // around height 1, is met at 1.49, hence 8.51.
  ASSERT_TRUE(world().raycast({0.1f, 10, 0}, {0, -1, 0}, 20.f, hit));
  EXPECT_EQ(hit.collider->object().name(), "target");
  EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
  EXPECT_NEAR(hit.point.y, 10.f - c.distance, 2e-3f);
  EXPECT_GT(hit.normal.y, 0.97f);  // 0.1 m off the top of the round shapes
}

// The last case puts the target beside a sibling on one kinematic body: the hit must name the
// child whose collider was struck, not the cart that carries the body.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapes,
    ::testing::Values(
        RayCase{"Box", R"({"name": "target", "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]})", 9.f},
        RayCase{"ScaledBox", R"({"name": "target", "scale": [1, 3, 1], "components": [{"type": "BoxCollider"}]})",
                8.5f},
        RayCase{"OffsetBox", R"({"name": "target", "components": [{"type": "BoxCollider", "center": [0, 2, 0]}]})",
                7.5f},
        RayCase{"Sphere", R"({"name": "target", "scale": [2, 2, 2], "components": [{"type": "SphereCollider"}]})",
                9.005f},
        RayCase{"Capsule", R"({"name": "target", "components": [{"type": "CapsuleCollider", "height": 3}]})", 8.51f},
        RayCase{"Cylinder", R"({"name": "target", "components": [{"type": "CylinderCollider", "height": 3}]})", 8.5f},
        RayCase{"BodyPart", R"({"name": "cart", "components": [{"type": "RigidBody", "isKinematic": true}],
                 "children": [{"name": "other", "position": [3, 0, 0], "components": [{"type": "BoxCollider"}]},
                              {"name": "target", "components": [{"type": "BoxCollider"}]}]})",
                9.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The floor's top is at 0.5 m and the zone spans 1 to 3 m above it, so a ray from 10 m meets the
// zone after 7 m and the floor after 9.5 m.
constexpr const char* kTriggerOverFloor = R"({"objects": [
  {"name": "floor", "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
  {"name": "zone", "position": [0, 2, 0], "components": [{"type": "BoxCollider", "size": [4, 2, 4], "isTrigger": true}]}
]})";

class Raycasts : public PhysicsSceneFixture {};

TEST_F(Raycasts, SkipTriggersUnlessAsked) {
  loadScene("Zone", kTriggerOverFloor);
  RaycastHit hit;
  // The direction has length 2 here, so callers need not normalize it to get a hit.
  ASSERT_TRUE(world().raycast({0, 10, 0}, {0, -2, 0}, 20.f, hit));
  EXPECT_EQ(&hit.collider->object(), &object("floor"));
  ASSERT_TRUE(world().raycast({0, 10, 0}, {0, -1, 0}, 20.f, hit, true));
  EXPECT_EQ(&hit.collider->object(), &object("zone"));
  EXPECT_NEAR(hit.distance, 7.f, 1e-4f);
}

TEST_F(Raycasts, MissWhenStartingInsideOrOutOfReach) {
  loadScene("Zone", kTriggerOverFloor);
  RaycastHit hit;
  EXPECT_FALSE(world().raycast({0, 0, 0}, {0, -1, 0}, 20.f, hit));  // inside the floor
  // The floor's top is 9.5 m away, 0.1 m beyond this reach.
  EXPECT_FALSE(world().raycast({0, 10, 0}, {0, -1, 0}, 9.4f, hit));
  EXPECT_FALSE(world().raycast({0, 10, 0}, {0, 1, 0}, 20.f, hit));
  // After three misses the result still holds its initial null collider: a miss must not leave a
  // collider in it.
  EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(Raycasts, FollowAStaticColliderThatCodeMovedAmongMany) {
  std::string objects = R"({"objects": [)";
  // Posts stand 3 m apart in rows of 20, so the ray at x 30, z 30 meets column 10 of row 10, which
  // is post 10 * 20 + 10 = 210.
  for (int i = 0; i < 300; ++i) {
    objects += R"({"name": "post)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 20 * 3) + ", 0, " +
               std::to_string(i / 20 * 3) + R"(], "components": [{"type": "BoxCollider"}]},)";
  }
  objects += R"({"name": "mover", "position": [100, 0, 0], "components": [{"type": "BoxCollider"}]}]})";
  loadScene("Posts", objects);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast({30, 10, 30}, {0, -1, 0}, 20.f, hit));
  EXPECT_EQ(hit.collider->object().name(), "post210");
  object("mover").transform().setPosition({-50, 3, 0});
  // No physics step runs between the move and this ray. The mover's top is now at 3.5 m, 6.5 m
  // below the start; the last check makes sure nothing was left at the old place.
  ASSERT_TRUE(world().raycast({-50, 10, 0}, {0, -1, 0}, 20.f, hit));
  EXPECT_EQ(hit.collider->object().name(), "mover");
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
  EXPECT_FALSE(world().raycast({100, 10, 0}, {0, -1, 0}, 20.f, hit));
}

TEST_F(Raycasts, ForgetCollidersThatLeft) {
  loadScene("Zone", kTriggerOverFloor);
  object("floor").setActive(false);
  RaycastHit hit;
  // The zone is still in the ray's way but is a trigger, so a miss shows that the floor is gone.
  EXPECT_FALSE(world().raycast({0, 10, 0}, {0, -1, 0}, 20.f, hit));
  object("floor").setActive(true);
  EXPECT_TRUE(world().raycast({0, 10, 0}, {0, -1, 0}, 20.f, hit));
}

// More resting contacts than the world's pools hold at first (512 manifolds, 1,024 collision algorithms): the rest
// come from the heap, and every crate still stands on the floor.
class PhysicsWorldPools : public PhysicsSceneFixture {};

TEST_F(PhysicsWorldPools, HoldMoreContactsThanTheirFirstSize) {
  constexpr int kSide = 24;  // 576 crates, each with one manifold and two collision algorithms against the floor
  std::string objects = R"({"objects": [{"name": "floor", "position": [0, -0.5, 0], "components": [)"
                        R"({"type": "BoxCollider", "size": [200, 1, 200]}]})";
  for (int i = 0; i < kSide * kSide; ++i) {
    // The crates are 2 m apart and 1 m wide, so they touch the floor but not each other, which
    // keeps the contact count predictable.
    objects += R"(, {"name": "crate)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % kSide * 2) +
               ", 0.5, " + std::to_string(i / kSide * 2) +
               R"(], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})";
  }
  loadScene("Crates", objects + "]}");
  // In these 0.6 s a crate without a working contact would fall about 1.8 m, far outside the 0.02
  // m allowed below.
  physicsSteps(30);
  for (int i = 0; i < kSide * kSide; ++i) {
    EXPECT_NEAR(object("crate" + std::to_string(i)).transform().position().y, 0.5f, 0.02f) << i;
  }
}

}  // namespace
}  // namespace curbside::test
