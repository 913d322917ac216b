#include <gtest/gtest.h>

#include "physics_scene_fixture.h"

namespace curbside::test {
namespace {

// A car of the road levels' traffic, kinematic, with a trigger 3 to 7 m ahead of its centre and a body 4.5 m long,
// driven along z at 6 m/s by moving its object before every step; a crate resting on its lane, 19.5 to 20.5 m along.
constexpr const char* kLane = R"({"objects": [
  {"name": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 80]}]},
  {"name": "car", "components": [
    {"type": "RigidBody", "isKinematic": true, "useGravity": false},
    {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 5], "size": [2.4, 2, 4]},
    {"type": "PhysicsJournal"}],
   "children": [{"name": "Body", "position": [0, 0.874, 0], "scale": [1.8, 1.747, 4.5],
                 "components": [{"type": "BoxCollider"}]}]},
  {"name": "crate", "position": [0, 0.5, 20], "components": [
    {"type": "RigidBody", "mass": 20}, {"type": "BoxCollider"}]}
]})";

constexpr float kMovePerStep = 0.12f;  // m

class KinematicTraffic : public PhysicsSceneFixture {
 public:
  void SetUp() override { loadScene("Lane", kLane); }
  float carAt(int step) const { return kMovePerStep * static_cast<float>(step); }
  void driveTo(int step) { object("car").transform().setPosition({0.f, 0.f, carAt(step)}); }
  bool rayHitsCar(float z) {
    RaycastHit hit;
    return world().raycast({0.f, 5.f, z}, {0.f, -1.f, 0.f}, 10.f, hit) && hit.collider->object().name() == "Body";
  }
};

// The car's broadphase bounds reach well ahead of it, but what it meets is still decided by the shapes: the trigger
// finds the crate on the step its front passes 19.5 m (step 105: 19.6 m; at step 104 it is 8 cm short), the body
// first pushes the crate once its front passes it (step 144), and rays hit the car where it is, never ahead of it.
TEST_F(KinematicTraffic, MeetsWhatItsShapesMeetOnTheStepTheyMeet) {
  PhysicsJournal& zone = component<PhysicsJournal>("car");
  const glm::vec3 resting = object("crate").transform().position();
  int entered = -1;
  for (int step = 1; step <= 150; ++step) {
    driveTo(step);
    physicsSteps(1);
    if (entered < 0 && zone.enters > 0) entered = step;
    const float front = carAt(step) + 2.25f;
    ASSERT_TRUE(rayHitsCar(front - 0.3f)) << step;
    ASSERT_FALSE(rayHitsCar(front + 0.3f)) << step;
    if (front < 19.45f) {
      ASSERT_NEAR(object("crate").transform().position().z, resting.z, 1e-4f) << step;
    }
  }
  EXPECT_EQ(entered, 105);
  ASSERT_FALSE(zone.lines.empty());
  EXPECT_EQ(zone.lines.front(), "enter crate");
  EXPECT_GT(object("crate").transform().position().z, resting.z + 0.05f);
}

}  // namespace
}  // namespace curbside::test
