#include "game/world/traffic/traffic.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "game/world/world_fixture.h"
#include "vehicle/constant_motion.h"
#include "vehicle/register_vehicle_types.h"

namespace curbside::game {
namespace {

using vehicle::ConstantMotion;

class TrafficTest : public WorldFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    WorldFixture::registerTypes(types);
    vehicle::registerVehicleTypes(types);
  }
  Traffic& sensor() { return component<Traffic>("car"); }
  float carZ() { return object("car").transform().position().z; }
};

// --- The tag rules, with plain calls.

// A car with a second constant motion on a child, and one collider of each tag to meet it.
std::string carAmong(const std::string& carTag) {
  return R"({"objects": [
    {"name": "car", "tag": ")" +
         carTag + R"(", "components": [{"type": "ConstantMotion"}, {"type": "Traffic"}],
     "children": [{"name": "wheel", "components": [{"type": "ConstantMotion"}]}]},
    {"name": "player", "tag": "Player", "components": [{"type": "BoxCollider"}]},
    {"name": "other car", "tag": "Enemy", "components": [{"type": "BoxCollider"}]},
    {"name": "walker", "components": [{"type": "BoxCollider"}]},
    {"name": "cone", "tag": "obstacle", "components": [{"type": "BoxCollider"}]}]})";
}

struct HaltCase {
  const char* carTag;
  const char* otherName;
  const char* otherTag;  // for the log line
  bool halts;
};

class TrafficHalt : public TrafficTest, public ::testing::WithParamInterface<HaltCase> {};

TEST_P(TrafficHalt, HaltsEveryMotionOfAnEnemyOnlyForThePlayerOrTraffic) {
  const HaltCase& c = GetParam();
  loadScene("Street", carAmong(c.carTag));
  sensor().onTriggerEnter(component<BoxCollider>(c.otherName));
  EXPECT_TRUE(engine().log().contains(std::string("Traffic Other: ") + c.otherTag));
  EXPECT_EQ(component<ConstantMotion>("car").enabled(), !c.halts);
  EXPECT_EQ(component<ConstantMotion>("car/wheel").enabled(), !c.halts);
  EXPECT_EQ(sensor().otherObj.get(), c.halts ? &object(c.otherName) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tags, TrafficHalt,
                         ::testing::Values(HaltCase{"Enemy", "player", "Player", true},
                                           HaltCase{"Enemy", "other car", "Enemy", true},
                                           HaltCase{"Enemy", "walker", "Untagged", false},
                                           HaltCase{"Enemy", "cone", "obstacle", false},
                                           HaltCase{"Untagged", "player", "Player", false}));

TEST_F(TrafficTest, ResumesOnlyWhileTheHaltingObjectStillCarriesItsTag) {
  loadScene("Street", carAmong("Enemy"));
  call(sensor(), "resumeMove");  // nothing halted it yet
  EXPECT_TRUE(component<ConstantMotion>("car").enabled());

  sensor().onTriggerEnter(component<BoxCollider>("player"));
  object("player").setTag("Untagged");  // as during a rewind
  call(sensor(), "resumeMove");
  EXPECT_FALSE(component<ConstantMotion>("car").enabled());
  object("player").setTag("Player");
  call(sensor(), "resumeMove");
  EXPECT_TRUE(component<ConstantMotion>("car").enabled());
  EXPECT_TRUE(component<ConstantMotion>("car/wheel").enabled());
}

// --- Halting and release through the car's real trigger volume.

// The car drives along +z at 2 m/s; its sensor volume spans 2 to 6 m ahead of its centre. The player stands 10 m
// ahead; the pedestrian waits off the road. Both have kinematic bodies so that the sensor reports them.
constexpr double kResumeSeconds = 6.0;  // scaled, from a collider leaving the sensor until traffic moves on

constexpr const char* kRoad = R"({"objects": [
  {"name": "car", "tag": "Enemy", "components": [
    {"type": "RigidBody", "isKinematic": true, "useGravity": false},
    {"type": "ConstantMotion", "velocity": [0, 0, 2]},
    {"type": "BoxCollider", "size": [2, 1, 4]},
    {"type": "BoxCollider", "size": [2, 1, 4], "center": [0, 0, 4], "isTrigger": true},
    {"type": "Traffic"}]},
  {"name": "player", "tag": "Player", "position": [0, 0, 10], "components": [
    {"type": "RigidBody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider"}]},
  {"name": "pedestrian", "position": [30, 0, 0], "components": [
    {"type": "RigidBody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider", "size": [0.5, 1, 0.5]}]}
]})";

class TrafficOnTheRoad : public TrafficTest {
 protected:
  // Drives until the player's vehicle is in the sensor: the front of the volume meets it after 1.75 s.
  void driveUpToThePlayer() {
    loadScene("Road", kRoad);
    run(2.5);
    ASSERT_FALSE(component<ConstantMotion>("car").enabled());
    haltedAt_ = carZ();
    EXPECT_NEAR(haltedAt_, 3.5f, 0.1f);
  }
  void walkPedestrianThroughTheSensor() {
    object("pedestrian").transform().setPosition({0, 0, haltedAt_ + 4.f});
    physicsSteps(3);
    object("pedestrian").transform().setPosition({30, 0, 0});
    physicsSteps(3);
  }
  // Whether the car is still where it halted after `seconds` more.
  bool stillHaltedAfter(double seconds) {
    run(seconds);
    return carZ() == haltedAt_;
  }
  float haltedAt_ = 0.f;
};

TEST_F(TrafficOnTheRoad, MovesOnSixSecondsAfterThePlayerLeavesTheSensor) {
  driveUpToThePlayer();
  EXPECT_TRUE(engine().log().contains("Traffic Other: Player"));
  EXPECT_TRUE(stillHaltedAfter(10.0));
  object("player").transform().setPosition({0, 0, 60});
  physicsSteps(2);
  EXPECT_TRUE(stillHaltedAfter(kResumeSeconds - 0.2));
  EXPECT_FALSE(stillHaltedAfter(0.4));
}

TEST_F(TrafficOnTheRoad, AnyColliderLeavingReleasesItWhileThePlayerStaysInside) {
  driveUpToThePlayer();
  walkPedestrianThroughTheSensor();
  EXPECT_FALSE(component<ConstantMotion>("car").enabled());
  EXPECT_TRUE(stillHaltedAfter(kResumeSeconds - 0.2));
  EXPECT_FALSE(stillHaltedAfter(0.4));
}

TEST_F(TrafficOnTheRoad, APedestrianDoesNotHaltTheCarButLeavingSchedulesARelease) {
  loadScene("Road", kRoad);
  object("player").setActive(false);
  object("pedestrian").transform().setPosition({0, 0, 4});
  physicsSteps(3);
  EXPECT_TRUE(engine().log().contains("Traffic Other: Untagged"));
  EXPECT_TRUE(component<ConstantMotion>("car").enabled());
  EXPECT_FALSE(sensor().isCallPending("resumeMove"));
  object("pedestrian").transform().setPosition({30, 0, 0});
  physicsSteps(3);
  EXPECT_TRUE(sensor().isCallPending("resumeMove"));
  EXPECT_TRUE(component<ConstantMotion>("car").enabled());
}

}  // namespace
}  // namespace curbside::game
