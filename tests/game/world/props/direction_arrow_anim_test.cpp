/*
 * Runs a DirectionArrowAnim over a list of arrows and samples which arrow objects are active in
 * each interval. Objects that the animation does not handle stay active, so they appear in every
 * expected string.
 */
#include "game/world/props/direction_arrow_anim.h"

#include <gtest/gtest.h>

#include <string>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class DirectionArrowAnimTest : public WorldFixture {
 protected:
  void loadArrows(const std::string& list) {
    loadScene("Arrows", R"({"objects": [
      {"name": "a0", "id": "a0"}, {"name": "a1", "id": "a1"}, {"name": "a2", "id": "a2"}, {"name": "a3", "id": "a3"},
      {"name": "anim", "components": [{"type": "DirectionArrowAnim", "Arrows": [)" +
                            list + "]}]}]}");
  }
  std::string lit() {
    std::string shown;
    for (const char* name : {"a0", "a1", "a2", "a3"}) {
      if (object(name).activeSelf()) shown += name;
    }
    return shown;
  }
  // Mid-interval samples of 0.7 s intervals, from the first activation.
  void expectSequence(const std::vector<std::string>& expected) {
    run(0.35, 0.01);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(lit(), expected[i]) << "interval " << i;
      run(0.7, 0.01);
    }
  }
};

TEST_F(DirectionArrowAnimTest, LightsTheThreeArrowsInTurnAndLeavesOthersAlone) {
  loadArrows(R"({"ref": "a0"}, {"ref": "a1"}, {"ref": "a2"}, {"ref": "a3"})");
  // a3 is the fourth entry and is never switched; a0 returns in the fourth interval, so a cycle
  // takes 2.1 s.
  expectSequence({"a0a3", "a1a3", "a2a3", "a0a3", "a1a3"});
}

TEST_F(DirectionArrowAnimTest, SkipsMissingArrowsOfAShortListAndSaysSo) {
  loadArrows(R"({"ref": "a0"}, {"ref": "a1"})");
  // a2 is not in the list and stays lit like a3. The missing third arrow keeps its turn: a0 and a1
  // are both dark in that interval before a0 lights again.
  expectSequence({"a0a2a3", "a1a2a3", "a2a3", "a0a2a3"});
  EXPECT_TRUE(engine().log().contains("has 2 of its 3 arrows"));
}

}  // namespace
}  // namespace curbside::game
