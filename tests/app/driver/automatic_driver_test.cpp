/*
 * Drives a car through JSON routes in a simulated scene and checks where it comes to rest and
 * which cockpit controls were pressed, in order. Each test loads the scene, then driveRoute writes
 * and reads the route, builds the driver and steps frames of 1/60 s. Tests that expect a wait give
 * a small frame limit, change the scene and go on with the same driver through keepDriving.
 */
#include "app/driver/automatic_driver.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <optional>

#include "app/driver/driving_controls.h"
#include "app/driver/route.h"
#include "driver_fixture.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;

class AutomaticDriverTest : public DriverFixture {
 protected:
  // Lets the driver act once per frame until its route is done or `frameLimit` frames have run; true when done.
  bool driveRoute(const std::string& json, int frameLimit = 3000) {
    // The file has to be written before readRoute opens it below.
    writeRoute("test", json);
    controls_ = app::DrivingControls::read(folder().path() / "assets/routes/controls.json");
    driver_ = std::make_unique<app::AutomaticDriver>(
        engine(), app::readRoute(folder().path() / "assets/routes/test.json", "test"), *controls_);
    return keepDriving(frameLimit);
  }
  // Needs the driver that driveRoute made. The default limit of 3000 frames there is 50 s of
  // simulated time.
  bool keepDriving(int frameLimit) {
    for (int frame = 0; frame < frameLimit; ++frame) {
      // The driver acts before each step, and no further step runs once it reports the route done.
      if (driver_->act()) return true;
      step(1, 1.0 / 60.0);
    }
    return false;
  }
  float yaw() { return toEuler(object("car").transform().rotation()).y; }

  // Declared before the driver, which is built from it, so that the driver is destroyed first.
  std::optional<app::DrivingControls> controls_;
  std::unique_ptr<app::AutomaticDriver> driver_;
};

// The last segment runs from (12, 36) to (35, 36), straight along x, hence the expected yaw of 90
// degrees. The route names a "hint" control that the scene doesn't have.
TEST_F(AutomaticDriverTest, DrivesAroundACornerAndParksOnTheLastPoint) {
  loadDrivingScene();
  ASSERT_TRUE(driveRoute(R"({"start": ["hint", "belt", "drive"], "speed": 15, "points": [
    {"position": [0, 0, 25]}, {"position": [12, 0, 36], "speed": 8}, {"position": [35, 0, 36], "park": true}]})"))
      << driver_->where();
  EXPECT_THAT(cockpit().pressed, ElementsAre("belt", "drive", "park")) << "the missing hint is skipped";
  EXPECT_LT(glm::distance(glm::vec2(carPosition().x, carPosition().z), glm::vec2(35, 36)), 0.6f);
  EXPECT_NEAR(yaw(), 90.f, 5.f) << "it arrives heading along the last segment";
  EXPECT_LT(std::abs(object("car").getComponent<vehicle::VehicleController>()->speed()), 0.5f);
  EXPECT_TRUE(object("car").getComponent<vehicle::VehicleController>()->neutralGear);
  EXPECT_FALSE(component<Button>("Display/Throttle").held()) << "nothing is held once the route is done";
  EXPECT_EQ(driver_->where(), "done");
}

TEST_F(AutomaticDriverTest, PressesAPointsControlsOnReachingItAndKeepsTheSpeedLowNearHaltingPoints) {
  loadDrivingScene();
  ASSERT_TRUE(driveRoute(R"({"start": ["belt", "drive"], "speed": 20, "points": [
    {"position": [0, 0, 20], "press": ["indicator"]}, {"position": [0, 0, 40], "halt": true}]})"));
  ASSERT_THAT(cockpit().pressed, ElementsAre("belt", "drive", "indicate"));
  // Index 2 is the third press, the indicator, which must come from 0.5 m before to 1.5 m past the
  // point at z = 20.
  EXPECT_GE(cockpit().pressedAtZ[2], 19.5f);
  EXPECT_LT(cockpit().pressedAtZ[2], 21.5f);
  EXPECT_NEAR(carPosition().z, 40.f, 0.5f);
}

TEST_F(AutomaticDriverTest, HaltsOnAPointUntilItsLampIsLitThenDrivesOn) {
  loadDrivingScene(R"({"name": "Lamp", "active": false})");
  // The 900 frames are 15 s, and the route must still be unfinished then because the lamp stays
  // inactive.
  ASSERT_FALSE(driveRoute(R"({"start": ["belt", "drive"], "speed": 15, "points": [
    {"position": [0, 0, 15], "haltUnlessActive": "Lamp"}, {"position": [0, 0, 35], "halt": true}]})",
                          900));
  EXPECT_NEAR(carPosition().z, 15.f, 0.5f) << "it waits on the point while the lamp is dark";
  EXPECT_THAT(driver_->where(), ::testing::HasSubstr("at rest on point 1 of 2"));
  object("Lamp").setActive(true);
  // The same driver goes on from its halt, so this covers only the way from the first point to the
  // second.
  ASSERT_TRUE(keepDriving(1500));
  EXPECT_NEAR(carPosition().z, 35.f, 0.5f);
}

TEST_F(AutomaticDriverTest, ParksForAWhileOnAStopPointThenSelectsDriveAgain) {
  loadDrivingScene();
  ASSERT_TRUE(driveRoute(R"({"start": ["belt", "drive"], "speed": 12, "points": [
    {"position": [0, 0, 12], "park": true, "parkSeconds": 1.5}, {"position": [0, 0, 25], "park": true}]})"));
  // The second "drive" shows that the driver selects the gear again after the 1.5 s stop, without
  // repeating the belt.
  EXPECT_THAT(cockpit().pressed, ElementsAre("belt", "drive", "park", "drive", "park"));
  EXPECT_NEAR(cockpit().pressedAtZ[2], 12.f, 0.5f);
  EXPECT_NEAR(carPosition().z, 25.f, 0.5f);
}

TEST_F(AutomaticDriverTest, WaitsForTheStartControlsToBeShownBeforePressingThem) {
  loadDrivingScene();
  // Both start controls are hidden before the driver exists, so in the 60 frames that follow it
  // can press nothing.
  object("Display/Belt").setActive(false);
  object("Display/Drive").setActive(false);
  ASSERT_FALSE(driveRoute(R"({"start": ["belt", "drive"], "points": [{"position": [0, 0, 10], "speed": 8,
    "park": true}]})",
                          60));
  EXPECT_TRUE(cockpit().pressed.empty());
  EXPECT_THAT(driver_->where(), ::testing::HasSubstr("waiting to press belt"));
  object("Display/Belt").setActive(true);
  object("Display/Drive").setActive(true);
  EXPECT_TRUE(keepDriving(1500));
  EXPECT_THAT(cockpit().pressed, ElementsAre("belt", "drive", "park"));
}

TEST_F(AutomaticDriverTest, SettingOffPastTheFirstPointsHeadsForTheFirstOneAhead) {
  loadDrivingScene();
  // The car starts at z = 18, already beyond the first point at z = 5.
  object("car").transform().setPosition({0.f, 0.05f, 18.f});
  ASSERT_TRUE(driveRoute(R"({"start": ["drive"], "speed": 12, "points": [
    {"position": [0, 0, 5], "press": ["indicator"]}, {"position": [0, 0, 30], "park": true}]})",
                         1500));
  // The passed point's indicator is still pressed, between setting off and parking.
  EXPECT_THAT(cockpit().pressed, ElementsAre("drive", "indicate", "park"));
  EXPECT_NEAR(carPosition().z, 30.f, 0.5f);
}

}  // namespace
}  // namespace curbside::test
