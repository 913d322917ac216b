/*
 * Checks the values a scenario script can read from the player's vehicle, by posing the car and
 * running check lines against it.
 */
#include "app/driver/vehicle_values.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_error.h"
#include "driver_fixture.h"

namespace curbside::test {
namespace {

class VehicleValuesTest : public DriverFixture {};

TEST_F(VehicleValuesTest, ReadsTheActivePlayerVehicle) {
  loadDrivingScene();
  object("car").transform().setPosition({2.f, 0.05f, 7.f});
  object("car").transform().setEuler({0.f, 90.f, 0.f});
  EXPECT_EQ(runScript("check vehicle name == car\ncheck vehicle x == 2\ncheck vehicle z == 7\n"
                      "check vehicle yaw == 90\ncheck vehicle gear == 0\ncheck vehicle speed < 0.5"),
            0);
}

TEST_F(VehicleValuesTest, ReadsNoneWithoutOneAndRefusesUnknownFields) {
  // No scene is loaded here, so there is no vehicle: a known field reads as none, while an unknown
  // one already fails at parsing.
  EXPECT_EQ(runScript("check vehicle speed == none"), 0);
  EXPECT_THROW(parse("print vehicle colour"), app::ScenarioError);
}

}  // namespace
}  // namespace curbside::test
