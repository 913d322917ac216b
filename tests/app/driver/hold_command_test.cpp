/*
 * Plays `hold` script lines, which keep pedals and steering at asked values for a number of
 * seconds. The buttons are only ever down or up, so a pedal value becomes a share of frames and a
 * steering value is kept by pressing and letting go. PedalWatch sits beside the control panel and
 * counts the frames, while the refusal tests only parse.
 */
#include "app/driver/hold_command.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_error.h"
#include "driver_fixture.h"
#include "engine/core/type_builder.h"
#include "vehicle/driver_control_panel.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

// Counts the frames in which the control panel's throttle is down.
class PedalWatch : public Behaviour {
 public:
  int throttleFrames = 0;
  int brakeFrames = 0;
  void onFrame() override {
    // Found on the watch's own object and used without a null check, so the watch has to be added
    // to the object that carries the panel.
    const auto* panel = object().getComponent<vehicle::DriverControlPanel>();
    throttleFrames += panel->throttleHeld() ? 1 : 0;
    brakeFrames += panel->brakeHeld() ? 1 : 0;
  }
  static void registerType(TypeRegistry& types) { types.add<PedalWatch>("PedalWatch"); }
};

class HoldCommandTest : public DriverFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    // The base call registers the vehicle, button and cockpit types that the scene is built from.
    DriverFixture::registerTypes(types);
    PedalWatch::registerType(types);
  }
  void SetUp() override {
    loadDrivingScene();
    object("Display").addComponent<PedalWatch>();
    // The scene starts with the car in park; clearing the flag lets the throttle move it.
    vehicle().neutralGear = false;
  }
  vehicle::VehicleController& vehicle() { return *object("car").getComponent<vehicle::VehicleController>(); }
  PedalWatch& watch() { return *object("Display").getComponent<PedalWatch>(); }
  std::string refusal(const std::string& script) {
    try {
      parse(script);
    } catch (const app::ScenarioError& error) {
      return error.what();
    }
    return "accepted";
  }
};

TEST_F(HoldCommandTest, HoldsAPedalForAShareOfTheFramesAndLetsGoAfterwards) {
  EXPECT_EQ(runScript("hold throttle 0.5 brake 0.25 for 1"), 0);
  EXPECT_EQ(frames(), 60);
  // One second is 60 frames: 0.5 of them is 30 for the throttle, and 0.25 is 15 for the brake.
  EXPECT_EQ(watch().throttleFrames, 30);
  EXPECT_EQ(watch().brakeFrames, 15);
  EXPECT_FALSE(component<vehicle::DriverControlPanel>("Display").throttleHeld());
}

TEST_F(HoldCommandTest, SteersWithTheButtonsToTheAskedSteering) {
  EXPECT_EQ(runScript("hold throttle 1 steer -0.5 for 1"), 0);
  // The wheel moves back and forth around -0.5 as the button is pressed and let go, hence the wide
  // tolerance.
  EXPECT_NEAR(vehicle().steering(), -0.5f, 0.09f);
  EXPECT_GT(vehicle().speed(), 5.f);
  EXPECT_LT(object("car").transform().position().x, -0.1f) << "a left turn heading +z goes toward -x";
}

TEST_F(HoldCommandTest, AControlThatCannotBePressedFailsTheStep) {
  object("Display/Throttle").setActive(false);
  EXPECT_EQ(runScript("hold throttle 1 for 1\ncheck state hitCount == 0"), 1);
  EXPECT_TRUE(logged("step failed at test.scn:1: cannot hold throttle: no button of it can be pressed"));
}

TEST_F(HoldCommandTest, RefusesInputsOutOfTheirRangeUnknownOrTwice) {
  EXPECT_THAT(refusal("hold throttle 1.5 for 1"), HasSubstr("throttle takes a value from 0 to 1, got 1.5"));
  EXPECT_THAT(refusal("hold steer -2 for 1"), HasSubstr("steer takes a value from -1 to 1"));
  EXPECT_THAT(refusal("hold horn 1 for 1"), HasSubstr("expected steer, throttle, brake or 'for', got 'horn'"));
  // The second `brake` is refused although its value is 0, a valid one.
  EXPECT_THAT(refusal("hold brake 1 brake 0 for 1"), HasSubstr("'brake' is held twice"));
  EXPECT_THAT(refusal("hold brake 1"), HasSubstr("'for'"));
  // Inputs may come in any order, and the ends of a range, here 1 and 0, are allowed.
  EXPECT_EQ(refusal("hold steer 1 throttle 0.3 brake 0 for 0.5"), "accepted");
}

}  // namespace
}  // namespace curbside::test
