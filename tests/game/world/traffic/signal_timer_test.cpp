/*
 * Checks that SignalTimer alternates a light between red and green, keeping the global flag and
 * the two lamp objects in step. Physics steps of 0.02 s drive it, and stopping scaled time holds
 * the current colour.
 */
#include "game/world/traffic/signal_timer.h"

#include <gtest/gtest.h>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class SignalTimerTest : public WorldFixture {
 protected:
  // The lamps load showing green, so a red start has to switch both of them.
  void loadLight(bool startGreen) {
    loadScene("Light", std::string(R"({"objects": [{"name": "light", "components": [
      {"type": "SignalLight", "id": "signal"},
      {"type": "SignalTimer", "signal": {"ref": "signal"}, "redLamp": {"ref": "red"}, "greenLamp": {"ref": "green"},
       "redSeconds": 2, "greenSeconds": 1, "startGreen": )") +
                           (startGreen ? "true" : "false") + R"(}],
      "children": [{"name": "Red", "id": "red", "active": false}, {"name": "Green", "id": "green"}]}]})");
  }
  bool green() { return GameConstants::get().signalSignCheck; }
  bool lampsShowGreen() { return object("light/Green").activeSelf() && !object("light/Red").activeSelf(); }
  bool lampsShowRed() { return !object("light/Green").activeSelf() && object("light/Red").activeSelf(); }
};

TEST_F(SignalTimerTest, AlternatesRedAndGreenForTheirSecondsWithTheFlagAndTheLamps) {
  // Set to true beforehand, so the false after one step must come from the light starting red.
  GameConstants::get().signalSignCheck = true;
  loadLight(false);
  physicsSteps(1);
  EXPECT_FALSE(green());
  EXPECT_TRUE(lampsShowRed());
  physicsSteps(95);  // 1.92 s
  EXPECT_FALSE(green());
  physicsSteps(5);  // 2.02 s
  EXPECT_TRUE(green());
  EXPECT_TRUE(lampsShowGreen());
  physicsSteps(50);  // 3.02 s
  EXPECT_FALSE(green());
  EXPECT_TRUE(lampsShowRed());
}

TEST_F(SignalTimerTest, StartsGreenWhenAskedAndStandsStillWhilePaused) {
  loadLight(true);
  physicsSteps(1);
  EXPECT_TRUE(green());
  EXPECT_TRUE(lampsShowGreen());
  engine().clock().setTimeScale(0.f);
  // 4 s of unscaled time, far more than the 1 s of green.
  step(200, 0.02);
  EXPECT_TRUE(green()) << "scaled time stood still";
  engine().clock().setTimeScale(1.f);
  // With the first step this makes 1.12 s of scaled time, just past the green second.
  physicsSteps(55);
  EXPECT_FALSE(green());
}

}  // namespace
}  // namespace curbside::game
