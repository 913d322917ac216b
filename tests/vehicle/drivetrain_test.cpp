/*
 * Checks the drivetrain formulas as plain functions on a default VehicleDefinition, with no engine
 * or physics step. Road speed gives the revs through the gear, throttle and revs give the force at
 * the wheels, and the revs also decide an automatic shift. Gear 0 is first and -1 is reverse. The
 * expected numbers rest on the definition's defaults and change with them.
 */
#include "vehicle/drivetrain.h"

#include <gtest/gtest.h>

namespace curbside::test {
namespace {

using namespace vehicle::drivetrain;
using vehicle::VehicleDefinition;

// 36 km/h is 10 m/s: with a 0.33 m wheel that is 289.4 wheel rev/min.
constexpr float kTenMetresPerSecondWheelRpm = 289.37f;

TEST(Drivetrain, RevsFollowTheWheelsThroughTheGearWithinIdleAndTheLimit) {
  const VehicleDefinition definition;
  // 289.37 x 3.5 x 3.9 is about 3950 rev/min.
  EXPECT_NEAR(engagedRpm(definition, 0, 10.f), kTenMetresPerSecondWheelRpm * 3.5f * 3.9f, 1.f);
  // Rolling backward in reverse still gives positive revs.
  EXPECT_NEAR(engagedRpm(definition, -1, -10.f), kTenMetresPerSecondWheelRpm * 3.3f * 3.9f, 1.f);
  EXPECT_EQ(engagedRpm(definition, 4, 0.f), definition.idleRpm);
  // Six times the speed of the first check would be about 23700 rev/min, so the limit applies.
  EXPECT_EQ(engagedRpm(definition, 0, 60.f), definition.maxRpm);
  EXPECT_EQ(gearRatio(definition, 7), 0.9f);  // past the top gear: the top gear
}

struct ForceCase {
  const char* name;
  int gear;
  float throttle;
  float rpm;
  float speed;  // m/s forward
  float force;  // N
};

// The speed limits work in the direction of the gear: reverse stops pulling at 25 km/h backward,
// yet pulls fully while the car still rolls forward at 20 m/s.
class DriveForce : public ::testing::TestWithParam<ForceCase> {};

TEST_P(DriveForce, IsTheTorqueThroughTheGearUntilALimit) {
  const ForceCase& c = GetParam();
  // Revs and speed are separate inputs here and need not match: 5 m/s in first would be about 1975
  // rev/min, not 3000.
  EXPECT_NEAR(driveForce(VehicleDefinition{}, c.gear, c.throttle, c.rpm, c.speed), c.force, 0.5f);
}

// 180 N·m x 3.5 x 3.9 / 0.33 m = 7445.5 N in first gear; reverse 3.3 gives 7020.0 N.
INSTANTIATE_TEST_SUITE_P(Cases, DriveForce,
                         ::testing::Values(ForceCase{"FirstFull", 0, 1.f, 3000.f, 5.f, 7445.5f},
                                           ForceCase{"FirstHalf", 0, 0.5f, 3000.f, 5.f, 3722.7f},
                                           ForceCase{"ReversePullsBack", -1, 1.f, 3000.f, -2.f, -7020.f},
                                           ForceCase{"AtTheLimiter", 0, 1.f, 6500.f, 15.f, 0.f},
                                           ForceCase{"AtTopSpeed", 4, 1.f, 4000.f, 160.f / 3.6f, 0.f},
                                           ForceCase{"AtReverseTopSpeed", -1, 1.f, 3000.f, -25.f / 3.6f, 0.f},
                                           ForceCase{"ReverseWhileRollingForward", -1, 1.f, 3000.f, 20.f, -7020.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Drivetrain, TheSemiAutomaticGearboxShiftsOneGearAtItsRevs) {
  const VehicleDefinition definition;
  EXPECT_EQ(automaticGear(definition, 0, 5600.f), 1);
  EXPECT_EQ(automaticGear(definition, 2, 4000.f), 2);
  EXPECT_EQ(automaticGear(definition, 2, 2000.f), 1);
  EXPECT_EQ(automaticGear(definition, 0, 800.f), 0);
  // Gear 4 is the top one, so high revs leave it alone, and reverse is not shifted at all.
  EXPECT_EQ(automaticGear(definition, 4, 6000.f), 4);
  EXPECT_EQ(automaticGear(definition, -1, 6000.f), -1);
}

TEST(Drivetrain, AFreeEngineClimbsTowardItsThrottleAndStopsWhenOff) {
  const VehicleDefinition definition;
  // Full throttle adds 600 rev/min in 0.1 s: 800 becomes 1400, while 6400 would become 7000 and is
  // held at 6500.
  EXPECT_EQ(freeRpm(definition, 800.f, 1.f, true, 0.1f), 1400.f);
  EXPECT_EQ(freeRpm(definition, 6400.f, 1.f, true, 0.1f), 6500.f);
  EXPECT_EQ(freeRpm(definition, 3000.f, 0.f, true, 1.f), 800.f);
  EXPECT_EQ(freeRpm(definition, 800.f, 1.f, false, 1.f), 0.f);
  EXPECT_EQ(revShare(definition, 800.f), 0.f);
  EXPECT_EQ(revShare(definition, 6500.f), 1.f);
}

}  // namespace
}  // namespace curbside::test
