#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/rigid_body.h"
#include "physics_scene_fixture.h"

namespace curbside::test {
namespace {

// Two crates stacked on the ground, a zone around the stack, a ball held high (inactive) and a far post that starts
// inactive. The crates come to rest within a second and sleep two seconds later.
constexpr const char* kStack = R"({"objects": [
  {"name": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
  {"name": "lower", "position": [0, 0.52, 0], "components": [
    {"type": "RigidBody", "mass": 4}, {"type": "BoxCollider"}, {"type": "PhysicsJournal"}]},
  {"name": "upper", "position": [0, 1.56, 0], "components": [
    {"type": "RigidBody", "mass": 4}, {"type": "BoxCollider"}, {"type": "PhysicsJournal"}]},
  {"name": "zone", "position": [0, 1, 0], "components": [
    {"type": "BoxCollider", "size": [3, 3, 3], "isTrigger": true}, {"type": "PhysicsJournal"}]},
  {"name": "ball", "active": false, "position": [0, 4, 0], "components": [
    {"type": "RigidBody", "mass": 1}, {"type": "SphereCollider"}]},
  {"name": "post", "active": false, "position": [15, 1, 15], "components": [{"type": "BoxCollider"}]}
]})";

constexpr int kStepsToSleep = 200;

class Sleeping : public PhysicsSceneFixture {
 public:
  void loadStack() {
    loadScene("Stack", kStack);
    physicsSteps(kStepsToSleep);
  }
  RigidBody& body(const std::string& name) { return component<RigidBody>(name); }
  PhysicsJournal& journal(const std::string& name) { return component<PhysicsJournal>(name); }
  Transform& transformOf(const std::string& name) { return object(name).transform(); }
  SceneObject& named(const std::string& name) { return object(name); }
};

TEST_F(Sleeping, RestingBodiesFallAsleepAndTheirObjectsAreLeftAlone) {
  loadStack();
  ASSERT_TRUE(body("lower").isSleeping());
  ASSERT_TRUE(body("upper").isSleeping());
  const auto lower = transformOf("lower").version();
  const auto upper = transformOf("upper").version();
  const glm::vec3 resting = transformOf("upper").position();
  physicsSteps(50);
  EXPECT_EQ(transformOf("lower").version(), lower);
  EXPECT_EQ(transformOf("upper").version(), upper);
  EXPECT_EQ(transformOf("upper").position(), resting);
  EXPECT_NEAR(resting.y, 1.5f, 0.03f);
}

TEST_F(Sleeping, KinematicBodiesStayAwake) {
  loadScene("Held", R"({"objects": [{"name": "lift", "components": [
      {"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider"}]}]})");
  physicsSteps(kStepsToSleep);
  EXPECT_FALSE(component<RigidBody>("lift").isSleeping());
}

// A sleeping body in a trigger goes on staying every step, and leaves with one exit when code moves it out; a trigger
// that code moves onto a sleeping body finds it without waking it.
TEST_F(Sleeping, TriggersReportSleepingBodiesAsAwakeOnes) {
  loadStack();
  ASSERT_TRUE(body("upper").isSleeping());
  PhysicsJournal& zone = journal("zone");
  EXPECT_EQ(zone.enters, 2);
  const int stays = zone.stays;
  physicsSteps(40);
  EXPECT_EQ(zone.stays, stays + 2 * 40);
  EXPECT_EQ(zone.exits, 0);
  EXPECT_EQ(journal("upper").stays, zone.stays / 2);

  transformOf("upper").setPosition({10, 0.5f, 0});
  physicsSteps(3);
  EXPECT_EQ(zone.exits, 1);
  EXPECT_EQ(zone.lines.back(), "exit upper");

  physicsSteps(kStepsToSleep);
  ASSERT_TRUE(body("upper").isSleeping());
  transformOf("zone").setPosition({10, 1, 0});
  physicsSteps(3);
  EXPECT_EQ(zone.lines.back(), "enter upper");
  EXPECT_EQ(zone.exits, 2);  // the lower crate, left behind
  EXPECT_TRUE(body("upper").isSleeping());
}

// Waking keeps the touches a sleeping body had: nothing begins again with the ground or the crate below.
TEST_F(Sleeping, WakingBeginsNoTouchAgain) {
  loadStack();
  const int lower = journal("lower").contacts;
  const int upper = journal("upper").contacts;
  object("post").setActive(true);  // a static collider joins: the static geometry is rebuilt
  physicsSteps(2);
  EXPECT_FALSE(body("lower").isSleeping());
  physicsSteps(kStepsToSleep);
  EXPECT_TRUE(body("lower").isSleeping());
  body("lower").setVelocity({0.5f, 0, 0});
  physicsSteps(5);
  EXPECT_EQ(journal("lower").contacts, lower);
  EXPECT_EQ(journal("upper").contacts, upper);
}

// A body set down resting on the ground sleeps within its first steps, where it was placed, and its touch with the
// ground has begun as it would have while awake.
TEST_F(Sleeping, ABodyPlacedAtRestSleepsAtOnce) {
  loadScene("Placed", R"({"objects": [
    {"name": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "crate", "position": [2, 0.5, 1], "components": [
      {"type": "RigidBody", "mass": 4}, {"type": "BoxCollider"}, {"type": "PhysicsJournal"}]}
  ]})");
  int steps = 0;
  for (; steps < 20 && !body("crate").isSleeping(); ++steps) physicsSteps(1);
  EXPECT_EQ(steps, 5);
  const glm::vec3 at = transformOf("crate").position();
  EXPECT_NEAR(at.x, 2.f, 1e-4f);
  EXPECT_NEAR(at.y, 0.5f, 1e-4f);
  EXPECT_NEAR(at.z, 1.f, 1e-4f);
  EXPECT_EQ(journal("crate").lines, std::vector<std::string>{"contact ground"});
  const auto version = transformOf("crate").version();
  physicsSteps(50);
  EXPECT_EQ(transformOf("crate").version(), version);
  EXPECT_EQ(journal("crate").contacts, 1);
}

struct PlacementCase {
  const char* name;
  const char* objects;  // the crate, and anything it is placed on
  glm::vec3 movesTo;    // where it is 50 steps after joining, m
  float within;         // m, on each axis
};

class Placements : public Sleeping, public ::testing::WithParamInterface<PlacementCase> {};

// A body that does not rest where it was placed is left to Bullet: it moves, and sleeps only after resting for two
// seconds.
TEST_P(Placements, ABodyThatMovesAfterJoiningStaysAwake) {
  const PlacementCase& c = GetParam();
  loadScene("Placed", std::string(R"({"objects": [
    {"name": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "slope", "position": [10, 0, 0], "rotation": [0, 0, 30], "components": [
      {"type": "BoxCollider", "size": [4, 1, 4]}]},
    )") + c.objects + "]}");
  physicsSteps(50);
  EXPECT_FALSE(body("crate").isSleeping());
  const glm::vec3 at = transformOf("crate").position();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(at[axis], c.movesTo[axis], c.within) << "at " << at.x << ", " << at.y << ", " << at.z;
  }
}

// The crate set down just above the ground, sunk into it, on a slope, and on a crate that is itself placed above the
// ground. The slope's top face has its normal at (-0.5, 0.866, 0) and passes 0.5 m from its centre: a crate set on it
// stands 1 m from the centre along the normal, and slides some 0.7 m down in a second.
constexpr const char* kJustAbove = R"({"name": "crate", "position": [0, 0.52, 0],
    "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})";
constexpr const char* kSunk = R"({"name": "crate", "position": [0, 0.45, 0],
    "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})";
constexpr const char* kOnTheSlope = R"({"name": "crate", "position": [9.5, 0.866, 0], "rotation": [0, 0, 30],
    "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})";
constexpr const char* kOnAFallingCrate = R"({"name": "crate", "position": [0, 1.54, 0],
    "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]},
  {"name": "under", "position": [0, 0.52, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})";

INSTANTIATE_TEST_SUITE_P(Bodies, Placements,
                         ::testing::Values(PlacementCase{"JustAboveTheGround", kJustAbove, {0, 0.5f, 0}, 0.01f},
                                           PlacementCase{"SunkIntoTheGround", kSunk, {0, 0.5f, 0}, 0.01f},
                                           PlacementCase{"OnASlope", kOnTheSlope, {8.9f, 0.63f, 0}, 0.1f},
                                           PlacementCase{"OnABodyThatFalls", kOnAFallingCrate, {0, 1.5f, 0}, 0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WakeCase {
  const char* name;
  std::function<void(Sleeping&)> disturb;
  glm::vec3 upperEndsAt;  // where the upper crate comes to rest, m
  glm::vec3 within;       // m, on each axis
};

class Waking : public Sleeping, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(Waking, WakesTheStackAndItFindsItsNewRest) {
  const WakeCase& c = GetParam();
  loadStack();
  ASSERT_TRUE(body("upper").isSleeping());
  c.disturb(*this);
  int steps = 0;
  for (; steps < 40 && body("upper").isSleeping(); ++steps) physicsSteps(1);
  EXPECT_LT(steps, 40) << "still asleep";
  physicsSteps(150 - steps);
  const glm::vec3 at = transformOf("upper").position();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(at[axis], c.upperEndsAt[axis], c.within[axis]) << "at " << at.x << ", " << at.y << ", " << at.z;
  }
}

INSTANTIATE_TEST_SUITE_P(Disturbances, Waking,
                         ::testing::Values(WakeCase{"AnAwakeBodyLandsOnIt",
                                                    [](Sleeping& s) { s.named("ball").setActive(true); },
                                                    {0, 1.5f, 0},
                                                    {0.1f, 0.05f, 0.1f}},
                                           WakeCase{"CodeSetsItsVelocity",
                                                    [](Sleeping& s) {
                                                      s.body("upper").setVelocity({4, 0, 0});
                                                    },
                                                    {3, 0.5f, 0},
                                                    {1.5f, 0.05f, 1}},
                                           WakeCase{"CodeMovesItsObject",
                                                    [](Sleeping& s) {
                                                      s.transformOf("upper").setPosition({3, 2, 0});
                                                    },
                                                    {3, 0.5f, 0},
                                                    {0.05f, 0.05f, 0.05f}},
                                           WakeCase{"TheBodyBelowLeaves",
                                                    [](Sleeping& s) { s.named("lower").setActive(false); },
                                                    {0, 0.5f, 0},
                                                    {0.05f, 0.05f, 0.05f}},
                                           WakeCase{"TheGroundIsMovedDown",
                                                    [](Sleeping& s) {
                                                      s.transformOf("ground").setPosition({0, -1.5f, 0});
                                                    },
                                                    {0, 0.5f, 0},
                                                    {0.05f, 0.05f, 0.05f}},
                                           WakeCase{"TheGroundGoesAway",
                                                    [](Sleeping& s) { s.named("ground").setActive(false); },
                                                    {0, -30, 0},
                                                    {0.05f, 25, 0.05f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::test
