#include "game/world/props/walking_legs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

// A walker with two hips, walking along +z by moving its object as the waypoint follower does.
class WalkingLegsTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    loadScene("Street", R"({"objects": [
      {"name": "walker", "components": [
        {"type": "WalkingLegs", "legs": [{"ref": "left"}, {"ref": "right"}], "stride": 1.4, "swing": 28}],
       "children": [{"id": "left", "name": "left"}, {"id": "right", "name": "right"}]}]})");
    step(1, 0.02);
  }
  float pitch(const char* leg) {
    const float degrees = object(std::string("walker/") + leg).transform().localEuler().x;
    return degrees > 180.f ? degrees - 360.f : degrees;
  }
  // Frames of 0.02 s walking `speed` metres a second.
  void walk(int frames, float speed) {
    for (int i = 0; i < frames; ++i) {
      object("walker").transform().setPosition(object("walker").transform().position() +
                                               glm::vec3(0, 0, speed * 0.02f));
      step(1, 0.02);
    }
  }
};

TEST_F(WalkingLegsTest, LegsSwingInOppositePhaseOneStridePerStrideLength) {
  walk(25, 1.4f);  // 0.7 m: half a stride, and the swing fully open after a quarter of a second
  EXPECT_NEAR(pitch("left"), -pitch("right"), 1e-3f);
  walk(10, 1.4f);  // 0.98 m: 0.7 of a stride, near the back of the swing
  EXPECT_NEAR(pitch("left"), 28.f * std::sin(0.7f * 2.f * 3.14159265f), 0.5f);
  EXPECT_LT(pitch("left"), -20.f);
  EXPECT_GT(pitch("right"), 20.f);
  walk(7, 1.4f);  // 1.176 m: 0.84 of a stride, swinging back toward together
  EXPECT_NEAR(pitch("left"), 28.f * std::sin(0.84f * 2.f * 3.14159265f), 0.5f);
}

TEST_F(WalkingLegsTest, StandingOrPausedTheLegsComeTogether) {
  walk(35, 1.4f);
  ASSERT_GT(std::abs(pitch("left")), 20.f);
  const float moving = pitch("left");
  engine().clock().setTimeScale(0.f);
  step(20);  // paused: nothing moves, the legs stay where they were
  EXPECT_FLOAT_EQ(pitch("left"), moving);
  engine().clock().setTimeScale(1.f);
  walk(13, 0.f);  // a quarter of a second standing
  EXPECT_NEAR(pitch("left"), 0.f, 1e-3f);
  EXPECT_NEAR(pitch("right"), 0.f, 1e-3f);
}

// A walker that has stood long enough to close its legs leaves them alone frame after frame (no change reaches their
// watchers or children), and swings them again at its first step.
TEST_F(WalkingLegsTest, ClosedLegsOfAStandingWalkerAreLeftAlone) {
  walk(20, 1.4f);
  step(30, 0.02);
  const std::uint64_t closed = object("walker/left").transform().version();
  step(30, 0.02);
  EXPECT_EQ(object("walker/left").transform().version(), closed);
  walk(10, 1.4f);
  EXPECT_GT(object("walker/left").transform().version(), closed);
  EXPECT_GT(std::abs(pitch("left")), 1.f);
}

}  // namespace
}  // namespace curbside::game
