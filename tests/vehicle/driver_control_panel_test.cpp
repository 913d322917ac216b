/*
 * Runs the on-screen panel together with a car and checks which controls each scheme shows and how
 * the drawn wheel and the steering follow each other. Steering flows both ways: keys steer the car
 * and the panel turns the wheel to match, while a wheel turned by the player reports to the panel,
 * which passes it on to the car.
 */
#include "vehicle/driver_control_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/register_ui_types.h"
#include "engine/ui/steering_wheel.h"
#include "vehicle/vehicle_system.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

using vehicle::ControlScheme;

// The saloon with an on-screen panel: two steering buttons for the touch scheme and a wheel for the other.
class DriverControlPanelTest : public VehicleSceneFixture {
 protected:
  // The scene loaded in SetUp names a SteeringWheel, so the UI types have to be known by then.
  void registerTypes(TypeRegistry& types) override {
    VehicleSceneFixture::registerTypes(types);
    registerUiTypes(types);
  }
  void SetUp() override {
    // The references run both ways: the panel finds its controls by id, and the wheel's
    // onValueChanged calls back into the panel.
    loadVehicleScene(R"({"name": "Panel", "components": [{"type": "DriverControlPanel", "id": "panel",
        "buttonControls": [{"ref": "left"}, {"ref": "right"}], "wheelControls": [{"ref": "wheel"}],
        "wheel": {"ref": "wheelWidget"}}],
      "children": [{"id": "left", "name": "Left"}, {"id": "right", "name": "Right"},
        {"id": "wheel", "name": "Wheel", "components": [{"type": "SteeringWheel", "id": "wheelWidget",
          "onValueChanged": [{"target": {"ref": "panel"}, "operation": "setSteeringWheel"}]}]}]})");
    physicsSteps(25);
  }
  bool shown(const char* path) { return object(path).activeSelf(); }
  SteeringWheel& wheel() { return component<SteeringWheel>("Panel/Wheel"); }
};

TEST_F(DriverControlPanelTest, OnlyTheSelectedSchemesControlsAreOnShow) {
  auto& system = vehicle::VehicleSystem::of(engine());
  struct Expectation {
    ControlScheme scheme;
    bool buttons;
  };
  // Both schemes run in one scene, so the wheel has to disappear again after it was shown.
  for (const Expectation& e :
       {Expectation{ControlScheme::SteeringWheel, false}, Expectation{ControlScheme::TouchButtons, true}}) {
    system.setControlScheme(e.scheme);
    physicsSteps(1);
    EXPECT_EQ(shown("Panel/Left"), e.buttons);
    EXPECT_EQ(shown("Panel/Right"), e.buttons);
    EXPECT_EQ(shown("Panel/Wheel"), !e.buttons);
  }
}

TEST_F(DriverControlPanelTest, TheWheelTurnsWithKeySteeringAndComesBackWithIt) {
  vehicle::VehicleSystem::of(engine()).setControlScheme(ControlScheme::SteeringWheel);
  physicsSteps(1);
  engine().input().press(Key::Right);
  // Keys ease the steering across, taking about 0.25 s from centre to full, so a second is ample.
  physicsSteps(stepsIn(1.0));
  EXPECT_GT(car().steering(), 0.9f);
  EXPECT_NEAR(wheel().position(), car().steering(), 0.05f);
  engine().input().release(Key::Right);
  physicsSteps(stepsIn(2.0));
  EXPECT_NEAR(wheel().position(), 0.f, 0.02f);
  EXPECT_NEAR(car().steering(), 0.f, 0.02f);
}

TEST_F(DriverControlPanelTest, AHeldWheelIsLeftToThePlayer) {
  vehicle::VehicleSystem::of(engine()).setControlScheme(ControlScheme::SteeringWheel);
  physicsSteps(1);
  // The wheel turns 450 degrees to either side: -225 / 450 = -0.5.
  wheel().turnBy(-225.f);  // half left
  // With no key down, easing back at 0.08 a step would centre the steering in seven steps, so ten
  // would reveal it.
  physicsSteps(10);
  EXPECT_NEAR(wheel().position(), -0.5f, 1e-4f);
  EXPECT_NEAR(car().steering(), -0.5f, 1e-4f);
}

}  // namespace
}  // namespace curbside::test
