/*
 * Turns a SteeringWheel by hand and checks its angle and the position it sends to a bound
 * component. The position is the angle divided by maxAngle, from -1 to 1, with 360 degrees as full
 * lock in this scene. Turning also takes hold of the wheel; after it is let go, the engine's steps
 * wind it back to the centre at returnSpeed.
 */
#include "engine/ui/steering_wheel.h"

#include <gtest/gtest.h>

#include "engine/core/type_builder.h"
#include "engine/ui/register_ui_types.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

// Takes the wheel's position as a vehicle's control panel would.
class Steering : public Behaviour {
 public:
  // Keeps each position in order, so the tests can also tell when nothing was sent.
  std::vector<float> positions;
  void steer(float position) { positions.push_back(position); }
  static void registerType(TypeRegistry& types) {
    types.add<Steering>("Steering").operation("steer", &Steering::steer);
  }
};

class SteeringWheelTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerUiTypes(types);
    Steering::registerType(types);
  }
  void SetUp() override {
    loadScene("Drive", R"({"objects": [
      {"id": "panel", "name": "Panel", "components": [{"type": "Steering"}]},
      {"name": "Wheel", "components": [{"type": "SteeringWheel", "maxAngle": 360, "returnSpeed": 180,
        "onValueChanged": [{"target": {"ref": "panel"}, "operation": "steer"}]}]}]})");
    wheel = scene().find("Wheel")->getComponent<SteeringWheel>();
    steering = scene().find("Panel")->getComponent<Steering>();
  }
  SteeringWheel* wheel = nullptr;
  Steering* steering = nullptr;
};

// The angle goes from 90 to -180 and would then reach -680, but stops at -360. Divided by 360,
// that gives 0.25, -0.5 and -1.
TEST_F(SteeringWheelTest, TurningHandsOnItsPositionWithinItsLock) {
  wheel->turnBy(90.f);
  wheel->turnBy(-270.f);
  wheel->turnBy(-500.f);  // past full lock
  wheel->turnBy(-10.f);   // at full lock already: nothing changes, nothing is said
  EXPECT_EQ(steering->positions, (std::vector<float>{0.25f, -0.5f, -1.f}));
  EXPECT_FLOAT_EQ(wheel->angle(), -360.f);
  EXPECT_TRUE(wheel->held());
}

TEST_F(SteeringWheelTest, HeldItStaysWhereItIsLetGoItWindsBackInRealTime) {
  wheel->turnBy(180.f);
  step(30, 1.0 / 60.0);
  EXPECT_FLOAT_EQ(wheel->angle(), 180.f);
  wheel->letGo();
  engine().clock().setTimeScale(0.f);  // paused: it recentres all the same
  // Thirty steps of 1/60 second make half a second, which at 180 degrees a second takes 180 down
  // to 90. The next sixty could cover 180 more, but the wheel stops at 0 and does not swing past
  // it.
  step(30, 1.0 / 60.0);
  EXPECT_NEAR(wheel->angle(), 90.f, 1e-3f);
  step(60, 1.0 / 60.0);
  EXPECT_FLOAT_EQ(wheel->angle(), 0.f);
  EXPECT_FLOAT_EQ(steering->positions.back(), 0.f);
}

// No step runs after the object is hidden: the wheel centres at once instead of winding back, and
// the binding still hears the final 0.
TEST_F(SteeringWheelTest, HiddenItLetsGoAndCentres) {
  wheel->turnBy(-120.f);
  wheel->object().setActive(false);
  EXPECT_FALSE(wheel->held());
  EXPECT_FLOAT_EQ(wheel->angle(), 0.f);
  EXPECT_FLOAT_EQ(steering->positions.back(), 0.f);
}

}  // namespace
}  // namespace curbside::test
