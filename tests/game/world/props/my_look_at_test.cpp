/*
 * Checks that MyLookAt turns its object's forward axis towards the target's current position on
 * each step, and that without a target it leaves the rotation alone.
 */
#include "game/world/props/my_look_at.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class MyLookAtTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    loadScene("Arrows", R"({"objects": [
      {"name": "zone", "id": "zone", "position": [10, 0, 10]},
      {"name": "arrow", "position": [0, 0, 0], "components": [{"type": "MyLookAt", "target": {"ref": "zone"}}]}]})");
  }
  glm::vec3 arrowForward() { return object("arrow").transform().forward(); }
};

TEST_F(MyLookAtTest, FacesItsTargetEveryFrame) {
  step();
  // From the origin to (10, 0, 10) the direction normalises to about (0.707, 0, 0.707).
  EXPECT_TRUE(approxEqual(arrowForward(), glm::normalize(glm::vec3(1, 0, 1))));
  object("zone").transform().setPosition({0, 0, -5});
  step();
  EXPECT_TRUE(approxEqual(arrowForward(), {0, 0, -1}));
}

TEST_F(MyLookAtTest, KeepsItsPoseUntilAZoneGivesItATarget) {
  component<MyLookAt>("arrow").target = nullptr;
  // A yaw of 90 degrees points forward along +x, which differs from the direction to the zone.
  object("arrow").transform().setEuler({0, 90, 0});
  step(3);
  EXPECT_TRUE(approxEqual(arrowForward(), {1, 0, 0}));
}

}  // namespace
}  // namespace curbside::game
