#include "game/world/props/chain_break.h"

#include <gtest/gtest.h>

#include <string>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class ChainBreakTest : public WorldFixture {};

// A 10 kg lamp on a chain to the world that holds 50 N: its weight, 98.1 N, breaks it at once.
TEST_F(ChainBreakTest, ReportsTheForceOfABreakingJoint) {
  loadScene("Lamp", R"({"objects": [{"name": "lamp", "position": [0, 3, 0], "components": [
    {"type": "RigidBody", "mass": 10}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},
    {"type": "FixedJoint", "breakForce": 50}, {"type": "ChainBreak"}]}]})");
  physicsSteps(20);
  const Log::Line* line = engine().log().lastContaining("chain broke: ");
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->text.rfind("chain broke: ", 0), 0u);
  EXPECT_NEAR(std::stof(line->text.substr(13)), 98.1f, 2.f);
}

}  // namespace
}  // namespace curbside::game
