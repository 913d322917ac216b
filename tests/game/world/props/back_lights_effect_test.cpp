/*
 * Runs a BackLightsEffect over two groups of lights and samples which light objects are active in
 * each interval. The names are joined in a fixed order, so one string comparison covers both
 * groups. Lights are switched in pairs by index, and one without a partner in the first group
 * stays on throughout.
 */
#include "game/world/props/back_lights_effect.h"

#include <gtest/gtest.h>

#include <string>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class BackLightsEffectTest : public WorldFixture {
 protected:
  void loadLights(const std::string& second) {
    loadScene("Tail", R"({"objects": [
      {"name": "f0", "id": "f0", "components": [{"type": "Light"}]},
      {"name": "f1", "id": "f1", "components": [{"type": "Light"}]},
      {"name": "s0", "id": "s0", "components": [{"type": "Light"}]},
      {"name": "s1", "id": "s1", "components": [{"type": "Light"}]},
      {"name": "s2", "id": "s2", "components": [{"type": "Light"}]},
      {"name": "effect", "components": [{"type": "BackLightsEffect",
        "firstLights": [{"ref": "f0"}, {"ref": "f1"}], "secondLights": [)" +
                          second + "]}]}]}");
  }
  std::string on() {
    std::string shown;
    for (const char* name : {"f0", "f1", "s0", "s1", "s2"}) {
      if (object(name).activeSelf()) shown += name;
    }
    return shown;
  }
  // Mid-interval samples of 0.5 s intervals, from the first activation.
  void expectSequence(const std::vector<std::string>& expected) {
    // Samples fall at 0.25 s, 0.75 s, 1.25 s and so on, well away from the switches, where small
    // timing differences could change the result.
    run(0.25, 0.01);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(on(), expected[i]) << "interval " << i;
      run(0.5, 0.01);
    }
  }
};

TEST_F(BackLightsEffectTest, BlinksTheTwoGroupsInTurnPairedByIndex) {
  loadLights(R"({"ref": "s0"}, {"ref": "s1"}, {"ref": "s2"})");
  expectSequence({"f0f1s2", "s0s1s2", "f0f1s2", "s0s1s2"});
}

TEST_F(BackLightsEffectTest, SkipsMissingPartnersOfAShortSecondGroupAndSaysSo) {
  // s1 and s2 are not in the list and so stay lit; f1 has no partner but still blinks with f0.
  loadLights(R"({"ref": "s0"})");
  expectSequence({"f0f1s1s2", "s0s1s2", "f0f1s1s2"});
  EXPECT_TRUE(engine().log().contains("has 1 second lights for 2 first lights"));
}

}  // namespace
}  // namespace curbside::game
