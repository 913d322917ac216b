/*
 * Runs the gameplay scene and checks that three flags in GameConstants follow the indicator state
 * of the driven vehicle and of no other. Each test sets indicatorState on a controller, steps
 * frames so that the flags are written, then reads them back.
 */
#include "game/gameplay/indicator_flags.h"

#include <gtest/gtest.h>

#include "gameplay_scene_fixture.h"
#include "vehicle/vehicle_controller.h"

namespace curbside::game::test {
namespace {

using vehicle::IndicatorState;

class IndicatorFlagsTest : public GameplaySceneFixture {
 protected:
  vehicle::VehicleController& controller(const char* car) {
    return on<vehicle::VehicleController>(std::string("Vehicles/") + car);
  }
  struct Flags {
    bool left;
    bool right;
    bool hazard;
    bool operator==(const Flags&) const = default;
  };
  static Flags flags() {
    const GameConstants& state = GameConstants::get();
    return {state.leftCheck, state.rightCheck, state.hazardCheck};
  }
};

TEST_F(IndicatorFlagsTest, TheDrivenVehicleKeepsTheFlagsCurrentEveryFrame) {
  startLevel(1, 3);
  struct Turn {
    IndicatorState state;
    Flags flags;
  };
  // All raises left and hazard but not right. The turns share one scene, so Right after All also
  // shows that both earlier flags are cleared.
  const Turn turns[] = {{IndicatorState::Left, {true, false, false}},
                        {IndicatorState::All, {true, false, true}},
                        {IndicatorState::Right, {false, true, false}},
                        {IndicatorState::Off, {false, false, false}}};
  for (const Turn& turn : turns) {
    controller("Car1").indicatorState = turn.state;
    step(1, kStep);
    EXPECT_EQ(flags(), turn.flags) << static_cast<int>(turn.state);
  }
}

TEST_F(IndicatorFlagsTest, AVehicleThatIsNotDrivenLeavesTheFlagsAlone) {
  startLevel(1, 3, 1, {}, [](nlohmann::json& scene) {
    // Positions follow the order of the scene file, so an object or component moved there breaks
    // this edit.
    nlohmann::json& car3 = scene["objects"][3]["children"][1];
    car3["active"] = true;
    car3["components"][1]["registerAsPlayer"] = false;
  });
  controller("Car1").indicatorState = IndicatorState::Left;
  controller("Car3").indicatorState = IndicatorState::Right;
  step(3, kStep);
  EXPECT_EQ(flags(), (Flags{true, false, false}));
}

}  // namespace
}  // namespace curbside::game::test
