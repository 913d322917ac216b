#include "engine/physics/bullet/contact_tracker.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_scene_fixture.h"
#include "engine/physics/rigid_body.h"

namespace curbside::test {
namespace {

// A body of two boxes side by side along z, gliding along +z at 5 m/s through a trigger gate 1 m deep: each part
// is inside the gate for about 0.4 s.
constexpr const char* kGateScene = R"({"objects": [
  {"name": "gate", "position": [0, 0, 5], "components": [
    {"type": "BoxCollider", "size": [4, 4, 1], "isTrigger": true}, {"type": "PhysicsJournal"}]},
  {"name": "probe", "components": [{"type": "RigidBody", "useGravity": false}, {"type": "PhysicsJournal"}],
   "children": [
     {"name": "front", "position": [0, 0, 0.5], "components": [{"type": "BoxCollider"}, {"type": "PhysicsJournal"}]},
     {"name": "back", "position": [0, 0, -0.5], "components": [{"type": "BoxCollider"}, {"type": "PhysicsJournal"}]}]}
]})";

class TriggerReports : public PhysicsSceneFixture {
 protected:
  void SetUp() override {
    loadScene("Gate", kGateScene);
    physicsSteps(1);
    component<RigidBody>("probe").setVelocity({0, 0, 5});
  }
  PhysicsJournal& journal(const std::string& path) { return component<PhysicsJournal>(path); }
  // Glides until both parts are inside the gate.
  void glideIntoGate() {
    for (int i = 0; i < 200 && journal("gate").enters < 2; ++i) physicsSteps(1);
  }
};

struct Counts {
  int enters;
  int exits;
};

struct InterruptionCase {
  const char* name;
  std::function<void(Scene&)> interrupt;  // while both parts are inside; empty: glide through
  Counts gate;
  Counts part;  // each of front and back
};

class TriggerInterruptions : public TriggerReports, public ::testing::WithParamInterface<InterruptionCase> {};

TEST_P(TriggerInterruptions, ReportOnePairPerTriggerAndColliderAndEndSilentlyWhenRemoved) {
  const InterruptionCase& c = GetParam();
  glideIntoGate();
  if (c.interrupt) c.interrupt(scene());
  physicsSteps(150);
  EXPECT_EQ(journal("gate").enters, c.gate.enters);
  EXPECT_EQ(journal("gate").exits, c.gate.exits);
  for (const char* part : {"probe/front", "probe/back"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(journal(part).enters, c.part.enters);
    EXPECT_EQ(journal(part).exits, c.part.exits);
  }
  // Trigger reports go to the colliders' own objects only, never to a body's object.
  EXPECT_EQ(journal("probe").enters + journal("probe").exits + journal("probe").stays, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerInterruptions,
    ::testing::Values(
        InterruptionCase{"GlideThrough", {}, {2, 2}, {1, 1}},
        InterruptionCase{"GateDeactivated", [](Scene& s) { s.find("gate")->setActive(false); }, {2, 0}, {1, 0}},
        InterruptionCase{"GateColliderDisabled",
                         [](Scene& s) { s.find("gate")->getComponent<BoxCollider>()->setEnabled(false); },
                         {2, 0},
                         {1, 0}},
        InterruptionCase{"ProbeDeactivated", [](Scene& s) { s.find("probe")->setActive(false); }, {2, 0}, {1, 0}},
        // The parts stay in the world but turn static, and static colliders never meet triggers: a real exit.
        InterruptionCase{"ProbeBodyDisabled",
                         [](Scene& s) { s.find("probe")->getComponent<RigidBody>()->setEnabled(false); },
                         {2, 2},
                         {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerReports, StayComesEveryStepForEveryPairInside) {
  int bothInside = 0;
  for (int i = 0; i < 150; ++i) {
    const int before = journal("gate").stays;
    physicsSteps(1);
    if (journal("gate").stays - before == 2) ++bothInside;
    EXPECT_LE(journal("gate").stays - before, 2);
  }
  EXPECT_EQ(journal("probe/front").stays + journal("probe/back").stays, journal("gate").stays);
  // Both 1 m parts are wholly inside the 1 m gate only while they straddle it: a few steps at 5 m/s.
  EXPECT_GT(bothInside, 5);
  EXPECT_EQ(journal("gate").lines.front(), "enter front");
}

TEST_F(TriggerReports, ACallbackThatDeactivatesTheOtherSideStopsItsPendingReports) {
  journal("gate").react = [this](const std::string& moment) {
    if (moment == "enter") object("probe").setActive(false);
  };
  physicsSteps(150);
  EXPECT_EQ(journal("gate").enters, 1);
  EXPECT_EQ(journal("gate").exits, 0);
  EXPECT_EQ(journal("probe/front").enters, 0);
}

TEST_F(TriggerReports, ACallbackMayDestroyTheOtherSideAtOnce) {
  journal("gate").react = [this](const std::string& moment) {
    if (moment == "enter") object("probe").destroyNow();
  };
  physicsSteps(150);
  EXPECT_EQ(journal("gate").enters, 1);
  EXPECT_EQ(journal("gate").exits, 0);
  EXPECT_EQ(journal("gate").stays, 0);
}

// A ball on a child object of its body drops onto a static block.
constexpr const char* kDropScene = R"({"objects": [
  {"name": "block", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "PhysicsJournal"}]},
  {"name": "ball", "position": [0, 1, 0], "components": [{"type": "RigidBody", "mass": 2}, {"type": "PhysicsJournal"}],
   "children": [{"name": "shell", "components": [{"type": "SphereCollider", "radius": 0.25}, {"type": "PhysicsJournal"}]}]}
]})";

class ContactReports : public PhysicsSceneFixture {
 protected:
  PhysicsJournal& journal(const std::string& path) { return component<PhysicsJournal>(path); }
};

TEST_F(ContactReports, BeginOnceForEachTouchNamingTheBodysObject) {
  loadScene("Drop", kDropScene);
  physicsSteps(100);
  ASSERT_EQ(journal("block").contacts, 1);
  EXPECT_EQ(journal("block").lastContactObject, "ball");
  EXPECT_EQ(journal("block").lines, std::vector<std::string>{"contact shell"});
  EXPECT_NEAR(journal("block").lastContact.normal.y, -1.f, 1e-3f);
  // A falling ball sinks in a little in the step it lands: the point lies within that depth.
  EXPECT_NEAR(journal("block").lastContact.point.y, 0.f, 0.1f);
  EXPECT_GT(journal("block").lastContact.impulse, 0.f);
  // The ball's side: its collider's object and its body's object, each once, naming the block.
  EXPECT_EQ(journal("ball/shell").contacts, 1);
  EXPECT_EQ(journal("ball").contacts, 1);
  EXPECT_EQ(journal("ball").lastContactObject, "block");
  EXPECT_NEAR(journal("ball").lastContact.normal.y, 1.f, 1e-3f);

  // Lifted and dropped again: a second touch.
  object("ball").transform().setPosition({0, 1, 0});
  physicsSteps(100);
  EXPECT_EQ(journal("block").contacts, 2);
}

TEST_F(ContactReports, EachColliderOfAnObjectReportsItsOwnTouch) {
  loadScene("Dumbbell", R"({"objects": [
    {"name": "block", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "PhysicsJournal"}]},
    {"name": "dumbbell", "position": [0, 1, 0], "components": [{"type": "RigidBody"},
      {"type": "SphereCollider", "center": [-1, 0, 0], "radius": 0.3},
      {"type": "SphereCollider", "center": [1, 0, 0], "radius": 0.3}, {"type": "PhysicsJournal"}]}]})");
  physicsSteps(100);
  EXPECT_EQ(journal("block").contacts, 2);
  EXPECT_EQ(journal("dumbbell").contacts, 2);
  EXPECT_NEAR(object("dumbbell").transform().position().y, 0.3f, 0.02f);
  EXPECT_NEAR(deltaAngle(0.f, object("dumbbell").transform().euler().z), 0.f, 0.5f);  // resting level on both
}

TEST_F(ContactReports, AKinematicBodyMeetsDynamicBodiesButNotStaticOnes) {
  loadScene("Pusher", R"({"objects": [
    {"name": "wall", "position": [3, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "PhysicsJournal"}]},
    {"name": "crate", "position": [0, 0, 3], "components": [
      {"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider"}, {"type": "PhysicsJournal"}]},
    {"name": "pusher", "components": [
      {"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider"}, {"type": "PhysicsJournal"}]}]})");
  Transform& pusher = object("pusher").transform();
  for (int i = 0; i < 50; ++i) {
    pusher.translate({0.06f, 0, 0});
    physicsSteps(1);
  }
  EXPECT_EQ(journal("wall").contacts, 0);
  for (int i = 0; i < 100; ++i) {
    pusher.setPosition(pusher.position() + glm::vec3(-0.03f, 0, 0.03f));
    physicsSteps(1);
  }
  EXPECT_EQ(journal("crate").contacts, 1);
  EXPECT_EQ(journal("pusher").contacts, 1);
  EXPECT_GT(object("crate").transform().position().z, 3.2f);  // pushed away
}

// A crate floating beside a wall, moved only by the velocities the test gives it.
constexpr const char* kWallScene = R"({"objects": [
  {"name": "wall", "position": [0, 0, -1.5], "components": [{"type": "BoxCollider", "size": [4, 2, 1]}]},
  {"name": "crate", "components": [
    {"type": "RigidBody", "useGravity": false, "freezeRotationX": true, "freezeRotationY": true,
     "freezeRotationZ": true}, {"type": "BoxCollider"}, {"type": "PhysicsJournal"}]}]})";

class HeldContact : public ContactReports {
 protected:
  void SetUp() override { loadScene("Wall", kWallScene); }
  // Moves the crate along z at `speed` for `steps` physics steps.
  void glide(float speed, int steps) {
    for (int i = 0; i < steps; ++i) {
      component<RigidBody>("crate").setVelocity({0, 0, speed});
      physicsSteps(1);
    }
  }
  // The crate's gap to the wall, in m (its back face stands at z - 0.5, the wall's front face at z = -1).
  float gap() { return object("crate").transform().position().z - 0.5f + 1.f; }
};

// Pressed against the wall, the crate rests on its surface, a hair inside or a hair outside from step to step: one
// touch, however often that happens. Apart by more than that, it touches anew when it comes back.
TEST_F(HeldContact, BeginsOnceWhileTheTwoStayAHairApartAndAgainAfterParting) {
  glide(-1.f, 60);
  ASSERT_EQ(journal("crate").contacts, 1);
  for (int i = 0; i < 5; ++i) {
    glide(0.06f, 3);
    EXPECT_GT(gap(), 0.f);
    EXPECT_LT(gap(), 0.01f);
    glide(-1.f, 10);
  }
  EXPECT_EQ(journal("crate").contacts, 1);
  glide(1.f, 30);
  EXPECT_GT(gap(), 0.2f);
  glide(-1.f, 60);
  EXPECT_EQ(journal("crate").contacts, 2);
}

}  // namespace
}  // namespace curbside::test
