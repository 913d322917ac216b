/*
 * Builds a barrier whose AnimationSet drives two Animator parameters, and checks each apart from
 * the other. goBack flips every 4 s of scaled time without any contact, while goUp changes when a
 * vehicle tagged Player enters the trigger, in a direction chosen by the barrier's own tag. Both
 * tags are spliced into the scene JSON, so one scene serves the timing tests and the pole cases.
 */
#include "game/world/props/animation_set.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

// A barrier with its trigger across the road and a vehicle 6 m before it, rolling towards it at 5 m/s.
std::string barrier(const std::string& poleTag, const std::string& vehicleTag) {
  // The scene has no ground, so gravity is off to keep the truck level with the trigger. It stands
  // still until driveThrough gives it a velocity.
  return R"({"objects": [
    {"name": "barrier", "id": "barrier", "tag": ")" +
         poleTag + R"(", "components": [
      {"type": "Animator", "parameters": ["goBack", "goUp"]},
      {"type": "BoxCollider", "size": [4, 3, 1], "isTrigger": true},
      {"type": "AnimationSet", "animator": {"ref": "barrier"}}]},
    {"name": "truck", "tag": ")" +
         vehicleTag + R"(", "position": [0, 0, -6], "components": [
      {"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider", "size": [2, 1, 2]}]}]})";
}

class AnimationSetTest : public WorldFixture {
 protected:
  Animator& animator() { return component<Animator>("barrier"); }
  // The truck's front starts at z = -5 and reaches the trigger's near face at -0.5 after 0.9 s;
  // its rear leaves the far face at 0.5 after 1.5 s, so the 2 s hold one full pass.
  void driveThrough() {
    component<RigidBody>("truck").setVelocity({0, 0, 5});
    physicsSteps(100);  // 2 s: 10 m, through the 1 m trigger and out
  }
};

TEST_F(AnimationSetTest, ToggleGoBackEveryPeriodOfScaledTime) {
  loadScene("Barrier", barrier("Untagged", "Untagged"));
  struct Sample {
    double at;  // s since the first activation
    bool goBack;
  };
  // Samples sit 0.1 s either side of the flips at 4 s and 8 s; the last one follows the flip at 12
  // s.
  const Sample samples[] = {{3.9, false}, {4.1, true}, {7.9, true}, {8.1, false}, {12.1, true}};
  double now = 0;
  for (const Sample& sample : samples) {
    run(sample.at - now, 0.01);
    now = sample.at;
    EXPECT_EQ(animator().getBool("goBack"), sample.goBack) << "at " << sample.at << " s";
  }
}

TEST_F(AnimationSetTest, StandsStillWhileTheGameIsPaused) {
  loadScene("Barrier", barrier("Untagged", "Untagged"));
  run(2.0);
  engine().clock().setTimeScale(0.f);
  run(10.0);
  EXPECT_FALSE(animator().getBool("goBack"));
  engine().clock().setTimeScale(1.f);
  // 2.0 s before the pause and 2.1 s after it make 4.1 s of scaled time, just past the first flip;
  // the paused 10 s must not count.
  run(2.1);
  EXPECT_TRUE(animator().getBool("goBack"));
}

struct PoleCase {
  const char* name;
  const char* poleTag;
  const char* vehicleTag;
  bool goUpBefore;
  bool goUpAfter;
};

class BarrierPoles : public AnimationSetTest, public ::testing::WithParamInterface<PoleCase> {};

TEST_P(BarrierPoles, MoveTheBarrierOnlyForThePlayerEnteringTheirTrigger) {
  const PoleCase& c = GetParam();
  loadScene("Barrier", barrier(c.poleTag, c.vehicleTag));
  step();
  // Preset to the opposite of what the pole sets for the player, so that a change, or its absence
  // for other traffic, is visible.
  animator().setBool("goUp", c.goUpBefore);
  driveThrough();
  EXPECT_EQ(animator().getBool("goUp"), c.goUpAfter);
  // Logged in the ignored cases too, which shows that the trigger did fire there and goUp was left
  // alone because of the tags.
  EXPECT_EQ(linesLogged("truck"), 1);  // every entry names the vehicle, once
}

INSTANTIATE_TEST_SUITE_P(Tags, BarrierPoles,
                         ::testing::Values(PoleCase{"RaisePole", "pole", "Player", false, true},
                                           PoleCase{"LowerPole", "pole2", "Player", true, false},
                                           PoleCase{"RaisePoleIgnoresTraffic", "pole", "Enemy", false, false},
                                           PoleCase{"LowerPoleIgnoresTraffic", "pole2", "Enemy", true, true},
                                           PoleCase{"OtherTriggerIgnoresPlayer", "Untagged", "Player", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::game
