/*
 * Runs the garbage truck through its timed pick-up sequence, the return of its pedestrian and the
 * time penalty for touching traffic. A pick-up starts with a call by name, and the tests then
 * advance time to just before and just after each expected change. The results show up in the
 * objects the inactive manager refers to and in GameConstants, whose active level decides what a
 * finished pick-up leads to. The penalty tests use a smaller scene in which the truck rests on a
 * tagged block.
 */
#include "game/world/traffic/garbage_truck.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/world/objectives/timer.h"
#include "game/world/traffic/my_way_point.h"
#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

// The truck, its can and garbage, a pedestrian on a path, and an inactive gameplay manager whose references the
// sequence shows, releases and completes through.
constexpr const char* kGarbageLevel = R"({"objects": [
  {"name": "manager", "id": "gpm", "active": false, "components": [{"type": "GamePlayManager",
    "player": {"ref": "player"}, "mainCam": {"ref": "mainCam"}, "mainCanvas": {"ref": "mainCanvas"},
    "levelCompletePanel": {"ref": "completePanel"}, "rateUsPanel": {"ref": "ratePanel"},
    "doubleRewardPanel": {"ref": "doublePanel"}, "totalCoins": {"ref": "coins"}, "time": {"ref": "clock"}}]},
  {"name": "mainCam", "id": "mainCam", "active": false},
  {"name": "mainCanvas", "id": "mainCanvas", "active": false},
  {"name": "completePanel", "id": "completePanel", "active": false},
  {"name": "ratePanel", "id": "ratePanel", "active": false},
  {"name": "doublePanel", "id": "doublePanel", "active": false},
  {"name": "coins", "id": "coins", "components": [{"type": "Text"}]},
  {"name": "clock", "id": "clock", "components": [{"type": "Text"}, {"type": "Timer", "text": {"ref": "clock"}}]},
  {"name": "player", "id": "player", "tag": "Player", "position": [20, 0, 0], "components": [
    {"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider"}]},
  {"name": "nextDestination", "id": "next", "active": false},
  {"name": "truck", "components": [
    {"type": "Animator", "parameters": ["isPick", "isDrop"]},
    {"type": "GarbageTruck", "gpm": {"ref": "gpm"}, "civilian": {"ref": "civilian"}, "trashCan": {"ref": "can"},
     "hooks": {"ref": "hooks"}, "garbage": {"ref": "garbage"}, "nextDestination": {"ref": "next"}}],
   "children": [{"name": "hooks", "id": "hooks"}, {"name": "can", "id": "can"}, {"name": "garbage", "id": "garbage"}]},
  {"name": "path", "id": "path", "children": [{"name": "a", "position": [0, 0, -5]}, {"name": "b", "position": [0, 0, 5]}]},
  {"name": "civilian", "id": "civilian", "position": [0, 0, 5], "components": [
    {"type": "Animator", "parameters": ["isIdle", "isWalking"]},
    {"type": "MyWayPoint", "path": {"ref": "path"}, "speed": 1, "minDistance": 0.1, "go": false}]}
]})";

class GarbageTruckTest : public WorldFixture {
 protected:
  void loadLevel(int level) {
    // The level is set before the scene loads and takes its first step, so code that runs at
    // start-up already sees it.
    GameConstants::get().activeLevel = level;
    loadScene("Garbage", kGarbageLevel);
    step();
  }
  GarbageTruck& truck() { return component<GarbageTruck>("truck"); }
  bool truckBool(const char* name) { return component<Animator>("truck").getBool(name); }
  bool completed() { return GameConstants::get().isLevelComplete; }
};

// The checks bracket three moments after the call: the drop at about 7 s, the release of the can
// and the player at about 15.3 s, and completion at 16.8 s. The runs add up, so changing one
// shifts every later check.
TEST_F(GarbageTruckTest, LevelOnePickUpReturnsToDrivingAndCompletesAt16Point8Seconds) {
  loadLevel(1);
  SceneObject& can = object("truck/can");
  call(truck(), "pickUpGarbage");
  // The can changes parent within the call itself, before any time passes.
  EXPECT_EQ(can.parent(), &object("truck/hooks"));
  EXPECT_TRUE(truckBool("isPick"));

  run(6.9);
  EXPECT_FALSE(truckBool("isDrop"));
  run(0.2);
  EXPECT_TRUE(truckBool("isDrop"));

  run(8.1);  // t = 15.2
  EXPECT_TRUE(can.activeSelf());
  EXPECT_TRUE(object("truck/garbage").activeSelf());
  EXPECT_FALSE(object("mainCam").activeSelf());
  // The player was loaded kinematic and must stay so until the release, or it could be moved while
  // the sequence is still playing.
  EXPECT_TRUE(component<RigidBody>("player").isKinematic());
  run(0.2);
  // The can is back under the truck and hidden, so a lookup by the path "truck/can" works again
  // from here on.
  EXPECT_EQ(can.parent(), &object("truck"));
  EXPECT_FALSE(can.activeSelf());
  EXPECT_FALSE(object("truck/garbage").activeSelf());
  EXPECT_TRUE(object("mainCam").activeSelf());
  EXPECT_TRUE(object("mainCanvas").activeSelf());
  EXPECT_FALSE(component<RigidBody>("player").isKinematic());
  EXPECT_FALSE(truckBool("isPick")) << "the arm comes down for the drive on";
  EXPECT_FALSE(truckBool("isDrop"));

  run(1.3);  // t = 16.7
  EXPECT_FALSE(completed());
  run(0.2);
  EXPECT_TRUE(completed());
  EXPECT_TRUE(object("completePanel").activeSelf());
  // Completing level 1 also moves the active level on to 2.
  EXPECT_EQ(GameConstants::get().activeLevel, 2);
}

// One row gives a level, the number of pick-ups made in it, and what must hold once the last of
// them has run its course.
struct OutcomeCase {
  int level;
  int pickUps;
  bool completes;  // 16.8 s after the last pick-up
  // Checked against both the destination object and the firstObjectiveCleared flag, which must
  // agree.
  bool opensNextDestination;
};

class GarbageOutcome : public GarbageTruckTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(GarbageOutcome, DependsOnTheLevelAndThePickUpsMade) {
  const OutcomeCase& c = GetParam();
  loadLevel(c.level);
  // Starts at 1 because the last pick-up is made after the loop, so a row with one pick-up skips
  // it. Each 17 s run outlasts the 16.8 s sequence, so the sequences do not overlap.
  for (int i = 1; i < c.pickUps; ++i) {
    call(truck(), "pickUpGarbage");
    run(17.0);
    ASSERT_FALSE(completed());
  }
  call(truck(), "pickUpGarbage");
  run(16.7);
  EXPECT_FALSE(completed());
  run(0.2);
  EXPECT_EQ(completed(), c.completes);
  EXPECT_EQ(object("nextDestination").activeSelf(), c.opensNextDestination);
  EXPECT_EQ(GameConstants::get().firstObjectiveCleared, c.opensNextDestination);
  // A further 5 s shows that a level left incomplete does not complete late.
  run(5.0);
  EXPECT_EQ(completed(), c.completes);
}

// Level 1 completes with one pick-up, while levels 2 and 3 neither complete nor open the
// destination. In level 4 the first pick-up opens the destination and the second completes the
// level, and level 7 ends the same way after two.
INSTANTIATE_TEST_SUITE_P(Levels, GarbageOutcome,
                         ::testing::Values(OutcomeCase{1, 1, true, false}, OutcomeCase{2, 1, false, false},
                                           OutcomeCase{3, 1, false, false}, OutcomeCase{4, 1, false, true},
                                           OutcomeCase{4, 2, true, true}, OutcomeCase{7, 2, true, true}));

// The walk back starts about half a second after the call, between the checks at 0.4 s and 0.6 s.
// At 1 m/s the pedestrian has covered about 4.4 m by t = 4.9, from z = 5 to below 1, and is
// switched off before t = 5.1.
TEST_F(GarbageTruckTest, ThePedestrianTurnsRoundWalksBackAndIsGoneAfterFiveSeconds) {
  loadLevel(2);
  auto& walker = component<MyWayPoint>("civilian");
  call(truck(), "CivilianReturn");
  EXPECT_TRUE(component<Animator>("civilian").getBool("isIdle"));
  EXPECT_TRUE(component<Animator>("civilian").getBool("isWalking"));
  EXPECT_TRUE(walker.reverse);
  run(0.4);
  EXPECT_FALSE(walker.go);
  // An exact comparison works because the walker has not moved at all yet.
  EXPECT_EQ(object("civilian").transform().position().z, 5.f);
  run(0.2);
  EXPECT_TRUE(walker.go);
  run(4.3);  // t = 4.9
  EXPECT_TRUE(object("civilian").activeSelf());
  EXPECT_LT(object("civilian").transform().position().z, 1.f);
  run(0.2);
  EXPECT_FALSE(object("civilian").activeSelf());
}

// --- The traffic penalty. The countdown is switched off so that only the penalty moves it.

std::string truckOnBlock(const std::string& blockTag) {
  // The truck starts just above the block and settles on it, so the contact comes from the physics
  // and not from a direct call.
  return R"({"objects": [
    {"name": "manager", "id": "gpm", "active": false, "components": [
      {"type": "GamePlayManager", "time": {"ref": "clock"}}]},
    {"name": "clock", "id": "clock", "components": [
      {"type": "Text"}, {"type": "Timer", "enabled": false, "timeLeft": 100, "text": {"ref": "clock"}}]},
    {"name": "block", "tag": ")" +
         blockTag + R"(", "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
    {"name": "truck", "position": [0, 1.01, 0], "components": [
      {"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "GarbageTruck", "gpm": {"ref": "gpm"}}]}]})";
}

// The countdown starts at 100, so 97 means one penalty and 100 means none.
struct PenaltyCase {
  const char* tag;
  float timeLeft;  // after the truck has settled on the block
};

class GarbagePenalty : public GarbageTruckTest, public ::testing::WithParamInterface<PenaltyCase> {};

TEST_P(GarbagePenalty, TouchingTrafficTakesThreeSecondsOffTheCountdown) {
  loadScene("Bump", truckOnBlock(GetParam().tag));
  run(0.5);
  // Expected for each tag, including those that cost no time, so an unchanged countdown is not
  // taken for a truck that never touched the block.
  EXPECT_TRUE(engine().log().contains("test"));
  // One landing must cost one penalty: a second one would leave 94.
  EXPECT_EQ(component<Timer>("clock").timeLeft, GetParam().timeLeft);
}

INSTANTIATE_TEST_SUITE_P(Tags, GarbagePenalty,
                         ::testing::Values(PenaltyCase{"Enemy", 97.f}, PenaltyCase{"Untagged", 100.f},
                                           PenaltyCase{"Player", 100.f}));

// Contacts are passed in by hand with no step between them, so neither physics nor elapsed time
// affects the count: 100 - 3 * 3 = 91.
TEST_F(GarbageTruckTest, ThreeBumpsIntoTrafficTakeNineSeconds) {
  loadScene("Bump", truckOnBlock("Enemy"));
  Contact bump;
  bump.otherCollider = &component<BoxCollider>("block");
  bump.otherObject = &object("block");
  for (int i = 0; i < 3; ++i) truck().onContactBegin(bump);
  EXPECT_EQ(component<Timer>("clock").timeLeft, 91.f);
  // No time has passed since the bumps, so the delayed call is still waiting.
  EXPECT_TRUE(truck().isCallPending("hidetimeImg"));
}

}  // namespace
}  // namespace curbside::game
