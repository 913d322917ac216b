#include "game/world/objectives/parked_actions.h"

#include <gtest/gtest.h>

#include "game/world/objectives/data/zones_fixture.h"
#include "game/world/props/my_look_at.h"

namespace curbside::game {
namespace {

// The zone of the level objects' scene, untagged so that its DestinationPoint stays out of the way, with the
// actions of a garbage stop: the final camera shown, the stop hint hidden, the car frozen, the marking changed.
class ParkedActionsTest : public ZonesFixture {
 protected:
  void loadStop() {
    loadZones(3, "Untagged", [](nlohmann::json& data) {
      objectData(data, "Zone")["components"].push_back(nlohmann::json::parse(R"({
        "type": "ParkedActions", "gpm": {"ref": "gpm"}, "show": [{"ref": "finalCam"}], "hide": [{"ref": "stopHint"}],
        "freezePlayer": true, "onParked": [{"target": {"ref": "zone"}, "operation": "changeFinish"}]})"));
    });
  }
  ParkedActions& stop() { return component<ParkedActions>("Zone"); }
  bool carFrozen() { return component<RigidBody>("Car").isKinematic(); }
};

// Like the second can of a garbage round, opened by the first pick-up.
TEST_F(ParkedActionsTest, AStopThatOpensLaterTakesTheGuidanceArrowsOver) {
  loadZones(3, "Untagged", [](nlohmann::json& data) {
    data["objects"].push_back(nlohmann::json::parse(R"({"name": "LaterStop", "active": false, "components": [
      {"type": "BoxCollider", "isTrigger": true}, {"type": "ParkedActions", "gpm": {"ref": "gpm"}}]})"));
  });
  EXPECT_EQ(component<MyLookAt>("Arrow1").target.get(), &object("Zone"));
  object("LaterStop").setActive(true);
  physicsSteps(1);
  for (const char* arrow : {"Arrow1", "Arrow2"}) {
    EXPECT_EQ(component<MyLookAt>(arrow).target.get(), &object("LaterStop")) << arrow;
  }
}

TEST_F(ParkedActionsTest, InDriveNothingHappens) {
  loadStop();
  physicsSteps(10);
  EXPECT_FALSE(stop().done);
  EXPECT_FALSE(active("FinalCam"));
  EXPECT_TRUE(active("StopHint"));
  EXPECT_FALSE(carFrozen());
  EXPECT_EQ(look("Zone/Sticker"), "Marking");
}

TEST_F(ParkedActionsTest, ParkedInsideTheActionsRunOnce) {
  loadStop();
  car().neutralGear = true;
  physicsSteps(1);
  EXPECT_TRUE(stop().done);
  EXPECT_TRUE(active("FinalCam"));
  EXPECT_FALSE(active("StopHint"));
  EXPECT_TRUE(carFrozen());
  EXPECT_EQ(look("Zone/Sticker"), "Inside");

  // Released and shown again by the rest of the level, the stop does not run a second time.
  component<RigidBody>("Car").setKinematic(false);
  object("StopHint").setActive(true);
  physicsSteps(5);
  EXPECT_FALSE(carFrozen());
  EXPECT_TRUE(active("StopHint"));
}

TEST_F(ParkedActionsTest, AVehicleThatIsNotThePlayersDoesNotCount) {
  loadStop();
  object("Car").setTag("Untagged");
  for (const auto& part : object("Car").children()) part->setTag("Untagged");
  car().neutralGear = true;
  physicsSteps(5);
  EXPECT_FALSE(stop().done);
  EXPECT_TRUE(active("StopHint"));
}

}  // namespace
}  // namespace curbside::game
