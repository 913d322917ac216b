/*
 * Checks how the few figures of a data sheet become the VehicleDefinition a controller drives
 * with. The tests either fill a VehicleDataSheet and call definition(), or put the figures in
 * scene JSON and look at what the load makes of them. Derived springs and wheel mounts are
 * compared with worked values, while figures such as torque and gear ratios must come through
 * exactly.
 */
#include "vehicle/vehicle_data_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/scene_loader.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

using vehicle::VehicleDataSheet;
using vehicle::VehicleDefinition;

struct SheetCase {
  const char* name;
  float mass, wheelRadius, restLength, wheelbase, track;
  float stiffness, damping;  // N/m and N·s/m per wheel
  glm::vec3 frontLeft;       // m, top of the front left suspension
};

// The hatchback, the crossover and the truck of the shipped garage, whose springs the levels were driven on.
const SheetCase kSheets[] = {
    {"Hatchback", 1100, 0.31f, 0.30f, 2.45f, 1.45f, 33300, 3330, {-0.725f, 0.529f, 1.225f}},
    {"Crossover", 1850, 0.38f, 0.35f, 2.80f, 1.62f, 48000, 4800, {-0.81f, 0.6355f, 1.4f}},
    {"Truck", 4500, 0.50f, 0.38f, 4.00f, 1.95f, 107600, 10760, {-0.975f, 0.7774f, 2.0f}},
};

class DataSheetDerivation : public ::testing::TestWithParam<SheetCase> {};

TEST_P(DataSheetDerivation, SpringsCarryTheWeightAndWheelsHangAtTheCornersOfTheWheelbase) {
  const SheetCase& c = GetParam();
  VehicleDataSheet sheet;
  sheet.mass = c.mass;
  sheet.wheelRadius = c.wheelRadius;
  sheet.suspensionRestLength = c.restLength;
  sheet.wheelbase = c.wheelbase;
  sheet.track = c.track;
  const VehicleDefinition definition = sheet.definition();

  // At 9.81 m/s² each hatchback wheel carries 1100 x 9.81 / 4, about 2698 N, which presses a 33300
  // N/m spring in by 0.081 m, 27% of its 0.30 m rest length. Damping is a tenth of the stiffness
  // in all three rows.
  EXPECT_FLOAT_EQ(definition.suspensionStiffness, c.stiffness);
  EXPECT_FLOAT_EQ(definition.suspensionDamping, c.damping);
  // A wrong count ends the test here, because the loop indexes four wheels unchecked.
  ASSERT_EQ(definition.wheels.size(), 4u);
  const glm::vec3 mirror{-1.f, 1.f, 1.f};
  const glm::vec3 rear{1.f, 1.f, -1.f};
  // The order is front left, front right, rear left, rear right, and the steered and driven checks
  // rely on it. For the hatchback x is half the track, y is 0.31 + 0.30 - 0.081 = 0.529, radius
  // plus loaded spring, and z is half the wheelbase.
  const glm::vec3 expected[] = {c.frontLeft, c.frontLeft * mirror, c.frontLeft * rear, c.frontLeft * mirror * rear};
  for (int i = 0; i < 4; ++i) {
    const auto& wheel = definition.wheels[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_NEAR(wheel.position.x, expected[i].x, 1e-4f);
    EXPECT_NEAR(wheel.position.y, expected[i].y, 1e-4f);
    EXPECT_NEAR(wheel.position.z, expected[i].z, 1e-4f);
    EXPECT_EQ(wheel.steered, i < 2) << "front wheels steer";
    EXPECT_EQ(wheel.driven, i >= 2) << "rear wheels drive";
    EXPECT_TRUE(wheel.braked);
  }
}

INSTANTIATE_TEST_SUITE_P(Garage, DataSheetDerivation, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataSheet, PassesItsOwnFiguresThroughUnchanged) {
  VehicleDataSheet sheet;
  sheet.engineTorque = 900;
  sheet.topSpeed = 120;
  sheet.gearRatios = {5.f, 3.2f, 2.1f};
  sheet.finalDriveRatio = 4.5f;
  sheet.brakeTorque = 4000;
  sheet.wheelGrip = 1.f;
  sheet.steeringAngle = 32;
  sheet.steeringSpeed = 1.8f;
  sheet.fullLockSpeed = 25;
  sheet.throttleRiseTime = 1.3f;
  const VehicleDefinition definition = sheet.definition();
  EXPECT_EQ(definition.engineTorque, 900.f);
  EXPECT_EQ(definition.topSpeed, 120.f);
  EXPECT_EQ(definition.gearRatios, (std::vector<float>{5.f, 3.2f, 2.1f}));
  EXPECT_EQ(definition.finalDriveRatio, 4.5f);
  EXPECT_EQ(definition.brakeTorque, 4000.f);
  EXPECT_EQ(definition.wheelGrip, 1.f);
  EXPECT_EQ(definition.steeringAngle, 32.f);
  EXPECT_EQ(definition.steeringSpeed, 1.8f);
  EXPECT_EQ(definition.fullLockSpeed, 25.f);
  EXPECT_EQ(definition.throttleRiseTime, 1.3f);
}

class DataSheetInScene : public VehicleSceneFixture {};

TEST_F(DataSheetInScene, ASheetInSceneDataGivesTheControllerItsDefinition) {
  // The fragment starts with a comma because vehicleScene() splices it in after the controller's
  // last field.
  loadVehicleScene("", R"(, "dataSheet": {"mass": 1100, "wheelRadius": 0.31, "suspensionRestLength": 0.3,
                           "wheelbase": 2.45, "track": 1.45, "topSpeed": 150})");
  const VehicleDefinition& definition = car().definition;
  EXPECT_EQ(definition.mass, 1100.f);
  EXPECT_EQ(definition.topSpeed, 150.f);
  EXPECT_FLOAT_EQ(definition.suspensionStiffness, 33300.f);
  EXPECT_NEAR(definition.wheels.at(0).position.z, 1.225f, 1e-4f);
  physicsSteps(50);
  // The car is placed at y = 0.05, so it may end between -0.05 and 0.15; springs too weak for 1100
  // kg would let it sink below that.
  EXPECT_LT(std::abs(carTransform().position().y - 0.05f), 0.1f) << "the derived springs hold it at road level";
}

TEST_F(DataSheetInScene, AnUnknownFigureStopsTheLoadNamingIt) {
  writeScene("Bad", vehicleScene("", R"(, "dataSheet": {"horsePower": 200})"));
  try {
    engine().scenes().loadNow("Bad");
    // Reached only if the load accepts the unknown field.
    FAIL() << "loaded";
  } catch (const LoadError& error) {
    EXPECT_NE(std::string(error.what()).find("horsePower"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace curbside::test
