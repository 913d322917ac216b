/*
 * Tests the gear selector inside a running gameplay scene: a gear change must reach the vehicle,
 * its body, the mirror, the reverse sound, the hints and the gear images together. The tests load
 * a level, bring the car under the driver's control where that matters, send the change by
 * operation name and read the results from the scene objects. Park is also checked as a physical
 * hold, by applying throttle and measuring how far the car goes.
 */
#include "game/gameplay/dashboard_gear_button.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "gameplay_scene_fixture.h"
#include "vehicle/vehicle_controller.h"

namespace curbside::game::test {
namespace {

using Gear = DashboardGearButton::Gear;

class DashboardGearButtonTest : public GameplaySceneFixture {
 protected:
  DashboardGearButton& selector() { return on<DashboardGearButton>("Canvas/GearSelector"); }
  vehicle::VehicleController& car() { return on<vehicle::VehicleController>("Vehicles/Car1"); }
  RigidBody& body() { return on<RigidBody>("Vehicles/Car1"); }
  Animator& hints() { return on<Animator>("Canvas/GearTransmission"); }
  // Joins the names of the images that are showing, so two at once give something like "ParkDrive"
  // and none gives an empty string. Comparing with one name thus proves that the other images are
  // hidden.
  std::string shownGear() {
    std::string shown;
    for (const char* image : {"Park", "Drive", "Reverse"}) {
      if (active(std::string("Canvas/GearSelector/") + image)) shown += image;
    }
    return shown;
  }
  // Belt, engine and the second until the driver has the vehicle.
  void startDriving() {
    press("seatBeltFunction");
    press("startEngine");
    run(1.0, kStep);
  }
  void changeGear(Gear gear) {
    engine().types().call(selector(), "buttonGearChange", Argument{static_cast<int>(gear)});
  }
  // Full throttle from the keyboard for `seconds`; returns how far the vehicle went.
  float throttleFor(double seconds) {
    const glm::vec3 before = object("Vehicles/Car1").transform().position();
    engine().input().press(Key::Up);
    run(seconds, kStep);
    engine().input().release(Key::Up);
    return glm::length(object("Vehicles/Car1").transform().position() - before);
  }
};

TEST_F(DashboardGearButtonTest, TheLevelStartsInParkHeldByAKinematicBody) {
  startLevel(1, 3);
  step(1, kStep);
  EXPECT_EQ(selector().gpm.get(), &gpm());
  EXPECT_EQ(selector().gearDirection, Gear::kPark);
  EXPECT_TRUE(car().neutralGear);
  EXPECT_TRUE(car().semiAutomaticGear);
  EXPECT_TRUE(body().isKinematic());
  EXPECT_EQ(shownGear(), "Park") << "the images stay as the scene has them";
}

struct GearCase {
  const char* name;
  Gear from;
  Gear to;
  const char* log;
  const char* hint;  // the hint that the choice answers
  int gear;          // the vehicle's gear once the change has run
  bool held;         // kinematic and in neutral
  bool mirror;
  bool beeping;
  const char* shown;
};

class DashboardGearChangeTest : public DashboardGearButtonTest, public ::testing::WithParamInterface<GearCase> {};

TEST_P(DashboardGearChangeTest, AppliesTheChosenGear) {
  const GearCase& c = GetParam();
  startLevel(1, 7);
  startDriving();
  // Rows that start from Park repeat the gear the level begins in. Those from Reverse put the car
  // in gear -1 with the mirror and the beeping on, which the second change must switch off.
  changeGear(c.from);
  run(0.5, kStep);
  // Raised by hand so that reading false later shows that the change cleared it. The log is
  // emptied next for a similar reason: the first change may have written a letter too.
  hints().setBool(c.hint, true);
  engine().log().clearHistory();

  changeGear(c.to);
  run(0.5, kStep);

  EXPECT_TRUE(engine().log().contains(c.log));
  EXPECT_FALSE(hints().getBool(c.hint));
  EXPECT_EQ(car().currentGear(), c.gear);
  EXPECT_EQ(car().neutralGear, c.held);
  EXPECT_EQ(body().isKinematic(), c.held);
  EXPECT_EQ(active("Slots/Mirror1"), c.mirror);
  EXPECT_EQ(on<AudioSource>("Sounds/Reverse").isPlaying(), c.beeping);
  EXPECT_EQ(shownGear(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Gears, DashboardGearChangeTest,
    ::testing::Values(
        GearCase{"Drive", Gear::kPark, Gear::kDrive, "D", "isDrive", 0, false, false, false, "Drive"},
        GearCase{"Reverse", Gear::kPark, Gear::kReverse, "R", "isReverse", -1, false, true, true, "Reverse"},
        GearCase{"DriveAfterReverse", Gear::kReverse, Gear::kDrive, "D", "isDrive", 0, false, false, false, "Drive"},
        GearCase{"ParkAfterReverse", Gear::kReverse, Gear::kPark, "N", "isPark", -1, true, false, false, "Park"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DashboardGearButtonTest, ParkHoldsTheVehicleUnderThrottleAndDriveReleasesIt) {
  startLevel(1, 3);
  startDriving();
  EXPECT_LT(throttleFor(1.0), 1e-3f);

  changeGear(Gear::kDrive);
  EXPECT_GT(throttleFor(2.0), 2.f);

  changeGear(Gear::kPark);
  // Read straight after the change with no frame between, so Park has to stop a car that was just
  // under throttle without letting it roll on.
  const glm::vec3 parked = object("Vehicles/Car1").transform().position();
  EXPECT_LT(throttleFor(1.0), 1e-3f);
  EXPECT_TRUE(approxEqual(object("Vehicles/Car1").transform().position(), parked));
}

TEST_F(DashboardGearButtonTest, WithoutAnActivePlayerVehicleNothingChanges) {
  startLevel(1, 3);
  object("Vehicles/Car1").setActive(false);
  engine().log().clearHistory();
  changeGear(Gear::kDrive);
  EXPECT_FALSE(engine().log().contains("D"));
  EXPECT_EQ(shownGear(), "Park");
  EXPECT_TRUE(body().isKinematic());
}

TEST_F(DashboardGearButtonTest, AnUnknownGearOnlyMarksTheGearboxSemiAutomatic) {
  startLevel(1, 3);
  startDriving();
  // Cleared first, so that true afterwards has to come from the call. The value 7 matches no gear,
  // yet the flag is set while neutral and the Park image stay as they were.
  car().semiAutomaticGear = false;
  engine().types().call(selector(), "buttonGearChange", Argument{7});
  EXPECT_TRUE(car().semiAutomaticGear);
  EXPECT_TRUE(car().neutralGear);
  EXPECT_EQ(shownGear(), "Park");
}

}  // namespace
}  // namespace curbside::game::test
