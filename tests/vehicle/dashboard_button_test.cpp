/*
 * Presses dashboard buttons in a vehicle scene and checks what the actions do to the active player
 * vehicle. A ButtonCase brings the car into a starting state, the test presses the button, and
 * after enough physics steps for a gear change the case's predicate looks at the car. A separate
 * test presses a button where no vehicle exists and expects a log line.
 */
#include "vehicle/dashboard_button.h"

#include <gtest/gtest.h>

#include "vehicle/replay_recorder.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

using vehicle::DashboardAction;
using vehicle::IndicatorState;
using vehicle::VehicleController;

// Both hooks are plain function pointers, so the lambdas in the table cannot capture; they reach
// everything through the controller they are given.
struct ButtonCase {
  const char* name;
  DashboardAction action;
  void (*before)(VehicleController&);
  bool (*after)(VehicleController&);  // checked once a gear change would be done
};

class DashboardButtons : public VehicleSceneFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DashboardButtons, ActOnTheActivePlayerVehicle) {
  const ButtonCase& c = GetParam();
  // The action goes into the JSON as its enum number. The semi-automatic gearbox is off because it
  // would shift a standing car back down after GearUp.
  loadVehicleScene(R"({"name": "button", "components": [{"type": "DashboardButton", "action": )" +
                       std::to_string(static_cast<int>(c.action)) + "}]}",
                   R"(, "semiAutomaticGear": false)");
  c.before(car());
  // In the Replay case these steps fill the recording with 30 samples. The replay must still be
  // running at the final check, so the wait after the press has to stay under 30 steps.
  physicsSteps(30);
  // Called by name through the type registry, so the test also depends on press being registered
  // there.
  engine().types().call(component<vehicle::DashboardButton>("button"), "press");
  // One step more than the shift time, because currentGear keeps the old gear until the shift is
  // done.
  physicsSteps(stepsIn(car().definition.gearShiftTime) + 1);
  EXPECT_TRUE(c.after(car()));
}

// Both helpers dereference the recorder directly, so the car's object must carry one, as it does
// in the fixture's scene.
bool recording(VehicleController& v) { return v.object().getComponent<vehicle::ReplayRecorder>()->recording(); }
bool replaying(VehicleController& v) { return v.object().getComponent<vehicle::ReplayRecorder>()->replaying(); }

INSTANTIATE_TEST_SUITE_P(
    Actions, DashboardButtons,
    ::testing::Values(ButtonCase{"LeftOn", DashboardAction::IndicatorLeft, [](VehicleController&) {},
                                 [](VehicleController& v) { return v.indicatorState == IndicatorState::Left; }},
                      ButtonCase{"LeftOff", DashboardAction::IndicatorLeft,
                                 [](VehicleController& v) { v.indicatorState = IndicatorState::Left; },
                                 [](VehicleController& v) { return v.indicatorState == IndicatorState::Off; }},
                      ButtonCase{"RightOverLeft", DashboardAction::IndicatorRight,
                                 [](VehicleController& v) { v.indicatorState = IndicatorState::Left; },
                                 [](VehicleController& v) { return v.indicatorState == IndicatorState::Right; }},
                      ButtonCase{"HazardOverRight", DashboardAction::Hazard,
                                 [](VehicleController& v) { v.indicatorState = IndicatorState::Right; },
                                 [](VehicleController& v) { return v.indicatorState == IndicatorState::All; }},
                      ButtonCase{"HazardOff", DashboardAction::Hazard,
                                 [](VehicleController& v) { v.indicatorState = IndicatorState::All; },
                                 [](VehicleController& v) { return v.indicatorState == IndicatorState::Off; }},
                      ButtonCase{"LightsOn", DashboardAction::Lights, [](VehicleController&) {},
                                 [](VehicleController& v) { return v.lightsOn; }},
                      ButtonCase{"GearUp", DashboardAction::GearUp, [](VehicleController&) {},
                                 [](VehicleController& v) { return v.currentGear() == 1; }},
                      ButtonCase{"GearDownToReverse", DashboardAction::GearDown, [](VehicleController&) {},
                                 [](VehicleController& v) { return v.currentGear() == -1; }},
                      ButtonCase{"Record", DashboardAction::Record, [](VehicleController&) {}, recording},
                      ButtonCase{"Replay", DashboardAction::Replay,
                                 [](VehicleController& v) {
                                   // A replay without samples does not start, so a recording is
                                   // begun here; the press then ends it and starts the replay.
                                   v.object().getComponent<vehicle::ReplayRecorder>()->startRecording();
                                 },
                                 replaying}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleSceneFixture, ADashboardButtonWithoutAPlayerVehicleOnlySaysSo) {
  // No car is loaded here, so no controller registers as the player vehicle and press has nothing
  // to act on.
  loadScene("Empty", R"({"objects": [{"name": "hazard", "components": [{"type": "DashboardButton", "action": 2}]}]})");
  component<vehicle::DashboardButton>("hazard").press();
  EXPECT_TRUE(engine().log().contains("dashboard button 'hazard': no active player vehicle"));
}

}  // namespace
}  // namespace curbside::test
