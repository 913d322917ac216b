/*
 * Works the display's buttons through DriverHands and reads the effect at the other end: taps in
 * the cockpit's `pressed` list, held pedals and steering in the control panel. Roles reach buttons
 * through the controls file, so the scene, the file and the hands are set up in that order.
 */
#include "app/driver/driver_hands.h"

#include <gmock/gmock.h>

#include "app/driver/driving_controls.h"
#include "driver_fixture.h"
#include "engine/ui/button.h"
#include "vehicle/driver_control_panel.h"

namespace curbside::test {
namespace {

class DriverHandsTest : public DriverFixture {
 protected:
  void SetUp() override {
    loadDrivingScene();
    // Must follow loadDrivingScene, which writes this file.
    controls_ = app::DrivingControls::read(folder().path() / "assets/routes/controls.json");
    hands_ = std::make_unique<app::DriverHands>(engine(), *controls_);
  }
  vehicle::DriverControlPanel& panel() { return component<vehicle::DriverControlPanel>("Display"); }

  std::optional<app::DrivingControls> controls_;
  // Declared after controls_, so it is destroyed first.
  std::unique_ptr<app::DriverHands> hands_;
};

TEST_F(DriverHandsTest, TapsOnlyWhatAPlayerCouldPress) {
  EXPECT_TRUE(hands_->click("belt"));
  component<Button>("Display/Belt").interactable = false;
  EXPECT_FALSE(hands_->canPress("belt"));
  EXPECT_FALSE(hands_->click("belt"));
  object("Display/Drive").setActive(false);
  EXPECT_FALSE(hands_->click("drive"));
  EXPECT_FALSE(hands_->click("hint")) << "a role whose button the scene lacks";
  // A single entry shows that none of the refused clicks reached the cockpit.
  EXPECT_THAT(cockpit().pressed, ::testing::ElementsAre("belt"));
}

TEST_F(DriverHandsTest, HoldsPedalsDownUntilLetGoOrUntilTheyGoAway) {
  hands_->hold("throttle", true);
  // Holding again what is already held changes nothing: the one release below is enough to let go.
  hands_->hold("throttle", true);
  EXPECT_TRUE(panel().throttleHeld());
  hands_->hold("throttle", false);
  EXPECT_FALSE(panel().throttleHeld());

  hands_->hold("brake", true);
  object("Display/Brake").setActive(false);
  EXPECT_FALSE(panel().brakeHeld()) << "a hidden button lets go by itself";
  object("Display/Brake").setActive(true);
  // The button let go without hold(false), so this call has to press anew and not count the brake
  // as still held.
  hands_->hold("brake", true);
  EXPECT_TRUE(panel().brakeHeld()) << "and can be held again once it is back";

  hands_->hold("steerLeft", true);
  hands_->releaseAll();
  EXPECT_FALSE(panel().brakeHeld());
  EXPECT_EQ(panel().steeringButtons(), 0.f);
}

TEST_F(DriverHandsTest, LetsGoOfEverythingWhenDone) {
  hands_->hold("throttle", true);
  hands_.reset();
  EXPECT_FALSE(panel().throttleHeld());
}

}  // namespace
}  // namespace curbside::test
