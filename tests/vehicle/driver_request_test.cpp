/*
 * Checks how DriverRequest::read merges the keyboard and the on-screen panel into one request,
 * without an engine or a scene. A RequestCase fills a fresh Input and, if it has a panel function,
 * a panel, then gives the scheme and the exact request expected. Steering keys come before the
 * panel, and the scheme picks between the panel's wheel and its buttons.
 */
#include "vehicle/driver_request.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/input.h"
#include "vehicle/control_scheme.h"
#include "vehicle/driver_control_panel.h"

namespace curbside::test {
namespace {

using vehicle::ControlScheme;
using vehicle::DriverControlPanel;
using vehicle::DriverRequest;

struct RequestCase {
  const char* name;
  std::vector<Key> keys;
  void (*panel)(DriverControlPanel&);  // nullptr: no panel
  ControlScheme scheme;
  // Members left out of a case's braces keep their defaults, so {} stands for a request with
  // nothing pressed.
  DriverRequest expected;
};

class DriverRequests : public ::testing::TestWithParam<RequestCase> {};

TEST_P(DriverRequests, CombineTheKeyboardAndThePanel) {
  const RequestCase& c = GetParam();
  Input keyboard;
  for (Key key : c.keys) keyboard.press(key);
  DriverControlPanel panel;
  if (c.panel) c.panel(panel);
  // The panel object exists in every case, but read gets its address only when the case has a
  // panel function.
  const DriverRequest request = DriverRequest::read(keyboard, c.panel ? &panel : nullptr, c.scheme);
  // Exact comparison works because keys and pedals give whole values and the wheel's value is
  // passed on unchanged or clamped to 1.
  EXPECT_EQ(request.steering, c.expected.steering);
  EXPECT_EQ(request.steeringIsWheel, c.expected.steeringIsWheel);
  EXPECT_EQ(request.throttle, c.expected.throttle);
  EXPECT_EQ(request.brake, c.expected.brake);
  // ThePedalOverAKey expects false although Up is held: a pressed pedal asks for its throttle
  // directly.
  EXPECT_EQ(request.throttleIsKey, c.expected.throttleIsKey) << "only a key's throttle opens progressively";
}

constexpr auto kTouch = ControlScheme::TouchButtons;
constexpr auto kWheel = ControlScheme::SteeringWheel;

// Sets wheel and button against each other, so the result shows which was taken: -0.4 is the wheel
// and 1 the button. In KeysWinOverTheWheel the 1 comes from the key, since the wheel scheme
// ignores the button.
void wheelLeftAndButtonRight(DriverControlPanel& panel) {
  panel.setSteeringWheel(-0.4f);
  panel.pressSteerRight();
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DriverRequests,
    ::testing::Values(
        RequestCase{"Nothing", {}, nullptr, kTouch, {}},
        RequestCase{"Arrows", {Key::Up, Key::Left}, nullptr, kTouch, {-1.f, false, 1.f, 0.f, true}},
        RequestCase{"Wasd", {Key::W, Key::D, Key::S}, nullptr, kTouch, {1.f, false, 1.f, 1.f, true}},
        RequestCase{"ThePedalOverAKey",
                    {Key::Up},
                    [](DriverControlPanel& p) { p.pressThrottle(); },
                    kTouch,
                    {0.f, false, 1.f, 0.f, false}},
        RequestCase{"SpaceBrakes", {Key::Space}, nullptr, kTouch, {0.f, false, 0.f, 1.f}},
        RequestCase{"BothSteeringKeysCancel", {Key::Left, Key::Right}, nullptr, kTouch, {}},
        RequestCase{"PanelPedals",
                    {},
                    [](DriverControlPanel& p) {
                      // Both pedals are reported in full; the car decides later that the brake
                      // wins.
                      p.pressThrottle();
                      p.pressBrake();
                    },
                    kTouch,
                    {0.f, false, 1.f, 1.f}},
        RequestCase{"TouchSchemeSteersWithButtons", {}, wheelLeftAndButtonRight, kTouch, {1.f, false, 0.f, 0.f}},
        RequestCase{"WheelSchemeSteersWithTheWheel", {}, wheelLeftAndButtonRight, kWheel, {-0.4f, true, 0.f, 0.f}},
        RequestCase{"KeysWinOverTheWheel", {Key::Right}, wheelLeftAndButtonRight, kWheel, {1.f, false, 0.f, 0.f}},
        RequestCase{"WheelIsClamped",
                    {},
                    [](DriverControlPanel& p) { p.setSteeringWheel(3.f); },
                    kWheel,
                    {1.f, true, 0.f, 0.f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::test
