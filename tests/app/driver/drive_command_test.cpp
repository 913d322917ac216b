/*
 * Runs `drive` script lines through the fixture's parser and runner and judges them by exit code,
 * log and the car's final place. Two tests load the scene and play a script frame by frame. The
 * last only parses, because a bad route or control has to be refused before any frame runs.
 */
#include "app/driver/drive_command.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_error.h"
#include "driver_fixture.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kShortRoute = R"({"start": ["belt", "drive"], "speed": 12,
  "points": [{"position": [0, 0, 15], "park": true}]})";

class DriveCommandTest : public DriverFixture {
 protected:
  // Returns the parse error's text, or "accepted" when nothing is thrown, so refusals and
  // successes are compared the same way.
  std::string refusal(const std::string& script) {
    try {
      parse(script);
    } catch (const app::ScenarioError& error) {
      return error.what();
    }
    return "accepted";
  }
};

TEST_F(DriveCommandTest, DrivesTheRouteToItsEndAsOneCheck) {
  loadDrivingScene();
  writeRoute("short", kShortRoute);
  EXPECT_EQ(runScript("drive short within 30\ncheck field VehicleController.neutralGear == true"), 0);
  EXPECT_NEAR(carPosition().z, 15.f, 0.5f);
}

TEST_F(DriveCommandTest, ARouteNotDoneInTimeIsAFailedCheckThatSaysWhereTheDriverStood) {
  loadDrivingScene();
  // The route's start list is belt, then drive. With this button hidden the routine stays at its
  // second press until the time is up.
  object("Display/Drive").setActive(false);
  writeRoute("short", kShortRoute);
  EXPECT_EQ(runScript("drive short within 1\ncheck state hitCount == 0"), 1);
  EXPECT_TRUE(
      logged("check failed at test.scn:1: drive short within 1 s (stopped at the cockpit routine, "
             "waiting to press drive)"));
  // One second is 60 frames of 1/60 s, which leaves fewer than ten frames of slack.
  EXPECT_LT(frames(), 70) << "the time is counted in frames of real time and the script goes on";
}

TEST_F(DriveCommandTest, RoutesAndTheirControlsAreCheckedWhenTheScriptIsRead) {
  // No scene is loaded here, so the controls file that loadDrivingScene would have written is
  // written directly.
  writeControls(kControls);
  writeRoute("short", kShortRoute);
  writeRoute("horn", R"({"speed": 5, "points": [{"position": [0, 0, 5], "halt": true, "press": ["horn"]}]})");
  EXPECT_THAT(refusal("drive missing within 5"), HasSubstr("routes/missing.json: cannot be read"));
  EXPECT_THAT(refusal("drive horn within 5"), HasSubstr("names the unknown control 'horn'; controls: belt, brake"));
  EXPECT_THAT(refusal("drive short"), HasSubstr("'within'"));
  EXPECT_THAT(refusal("drive short within soon"), HasSubstr("seconds"));
  EXPECT_EQ(refusal("drive short within 5"), "accepted");
}

}  // namespace
}  // namespace curbside::test
