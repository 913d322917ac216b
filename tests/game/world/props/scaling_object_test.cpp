/*
 * Checks ScalingObject, whose limits are factors of the size the object was loaded with. With its
 * default limits the marker grows and shrinks without end, and with equal limits it moves to that
 * one size and stays. The marker loads at scale 2, so a factor cannot be mistaken for an absolute
 * size.
 */
#include "game/world/props/scaling_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class ScalingObjectTest : public WorldFixture {
 protected:
  // The fields go straight after the type entry, so they must be empty or begin with a comma.
  void loadMarker(const std::string& fields) {
    loadScene("Marker", R"({"objects": [{"name": "marker", "scale": [2, 2, 2], "components": [
      {"type": "ScalingObject")" +
                            fields + "}]}]}");
  }
  float size() { return object("marker").transform().localScale().x; }
};

TEST_F(ScalingObjectTest, PulsesBetweenItsOwnSizeAndTheMaximumForEver) {
  loadMarker("");
  // 2 to 2.4 in each axis is 0.69 m of vector distance: 0.87 s at 0.8 per second.
  float smallest = 10.f;
  float largest = 0.f;
  int turns = 0;
  float previous = 2.f;
  bool growing = true;
  for (int frame = 0; frame < 300; ++frame) {  // 5 s
    step();
    const float now = size();
    // Frames that leave the size unchanged are skipped, so a pause at a limit does not count as a
    // turn.
    if (now != previous && (now > previous) != growing) {
      growing = !growing;
      ++turns;
    }
    previous = now;
    smallest = std::min(smallest, now);
    largest = std::max(largest, now);
  }
  EXPECT_NEAR(smallest, 2.f, 1e-5f);
  EXPECT_NEAR(largest, 2.4f, 1e-5f);
  // 5 s at 0.87 s per sweep is about 5.7 sweeps, so at least five reversals fit.
  EXPECT_GE(turns, 5);
}

struct SettleCase {
  const char* name;
  const char* fields;
  float settled;  // scale factor the marker ends at
};

class ScalingSettles : public ScalingObjectTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(ScalingSettles, WithEqualLimitsAtThatSizeAndStays) {
  loadMarker(GetParam().fields);
  // The longest case changes each axis by 1, a vector distance of 1.73, which takes about 2.2 s at
  // 0.8 per second.
  run(3.0);
  EXPECT_NEAR(size(), 2.f * GetParam().settled, 1e-5f);
  run(3.0);
  EXPECT_NEAR(size(), 2.f * GetParam().settled, 1e-5f);
  // currScale holds the factor: 1.5 here goes with a size of 3.
  EXPECT_NEAR(component<ScalingObject>("marker").currScale, GetParam().settled, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Limits, ScalingSettles,
                         ::testing::Values(SettleCase{"Larger", R"(, "minSize": 1.5, "maxSize": 1.5)", 1.5f},
                                           SettleCase{"Smaller", R"(, "minSize": 0.5, "maxSize": 0.5)", 0.5f},
                                           SettleCase{"OwnSize", R"(, "maxSize": 1)", 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::game
