/*
 * Calls a SignalLight's two switching methods by name and checks that the global signalSignCheck
 * flag becomes true for green and false for red, without any time passing.
 */
#include "game/world/traffic/signal_light.h"

#include <gtest/gtest.h>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class SignalLightTest : public WorldFixture {};

TEST_F(SignalLightTest, KeepsTheSignalFlagTrueWhileGreen) {
  loadScene("Light", R"({"objects": [{"name": "light", "components": [{"type": "SignalLight"}]}]})");
  auto& light = component<SignalLight>("light");
  call(light, "greenSignOn");
  EXPECT_TRUE(GameConstants::get().signalSignCheck);
  call(light, "redSignOn");
  EXPECT_FALSE(GameConstants::get().signalSignCheck);
}

}  // namespace
}  // namespace curbside::game
