#include "app/driver/planned_driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "app/driver/driving_controls.h"
#include "driver_fixture.h"
#include "engine/anim/animator.h"
#include "vehicle/constant_motion.h"

namespace curbside::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A bay as levels mark it: a trigger volume tagged "End", 2.8 m by 5 m.
std::string bay(float x, float z, float yaw = 0.f) {
  return R"({"name": "Bay", "tag": "End", "position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
         R"(], "rotation": [0, )" + std::to_string(yaw) +
         R"(, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2.8, 2, 5]}]})";
}

std::string wall(const std::string& name, float x, float z, float width, float depth) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", 1, " + std::to_string(z) +
         R"(], "components": [{"type": "BoxCollider", "size": [)" + std::to_string(width) + ", 2, " +
         std::to_string(depth) + "]}]}";
}

// A scored zone as levels mark it: an 8 m square trigger volume tagged with its kind.
std::string zone(const std::string& name, const std::string& tag, float x, float z) {
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) + ", 0, " +
         std::to_string(z) +
         R"(], "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [8, 2, 8]}]})";
}

// A traffic light beside the road: its green lamp is a child that shows while the light is green.
std::string trafficLight(float x, float z) {
  return R"({"name": "Light", "position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
         R"(], "children": [{"name": "Green", "active": false, "position": [0, 3, 0]}]})";
}

// The stop by a trash can where a garbage truck parks for its pick-up: a trigger tagged "PickUp", 3.5 m by 9 m.
std::string pickUpStop(float z) {
  return R"({"name": "PickUp", "tag": "PickUp", "position": [0, 0, )" + std::to_string(z) +
         R"(], "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [3.5, 2, 9]}]})";
}

// A barrier across the way at z: an arm 7.2 m long, 1.1 m up, that its animator lifts on "goUp".
std::string barrier(float z) {
  return R"({"name": "Barrier", "position": [-3.6, 0, )" + std::to_string(z) + R"(], "components": [
      {"type": "Animator", "id": "gate", "parameters": ["goUp"], "states": [
        {"name": "up", "parameter": "goUp", "duration": 1.2, "poses": [{"object": {"ref": "pivot"}, "rotation": [0, 0, 80]}]},
        {"name": "down", "duration": 1.2, "poses": [{"object": {"ref": "pivot"}, "rotation": [0, 0, 0]}]}]}],
      "children": [{"id": "pivot", "name": "Pivot", "position": [0, 1.1, 0], "children": [
        {"name": "Arm", "position": [3.6, 0, 0], "components": [{"type": "BoxCollider", "size": [7.2, 0.18, 0.18]}]}]}]})";
}

class PlannedDriverTest : public DriverFixture {
 protected:
  void load(const std::string& extra) {
    loadDrivingScene(extra);
    controls_ = app::DrivingControls::read(folder().path() / "assets/routes/controls.json");
    driver_ = std::make_unique<app::PlannedDriver>(engine(), *controls_);
  }

  // Lets the driver act once per frame until it is done, gives up, or `seconds` of game time pass; `during` runs
  // before every frame with the frame's number.
  template <class During>
  bool driveFor(double seconds, During&& during) {
    const int frames = static_cast<int>(seconds * 60.0);
    for (int frame = 0; frame < frames; ++frame) {
      if (driver_->act()) return true;
      if (driver_->failed()) return false;
      during(frame);
      engine().frame(1.0 / 60.0);
    }
    return false;
  }
  bool driveFor(double seconds) {
    return driveFor(seconds, [](int) {});
  }

  void expectParkedAt(float x, float z, float yawDegrees) {
    EXPECT_TRUE(car().neutralGear);
    EXPECT_NEAR(std::abs(car().speed()), 0.f, 0.5f);
    const glm::vec3 forward = carTransform().forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    EXPECT_NEAR(std::abs(std::remainder(yaw - yawDegrees, 360.f)), 0.f, 8.f) << "yaw " << yaw;
    // The test car's body is centred on its origin.
    EXPECT_NEAR(carTransform().position().x, x, 0.5f);
    EXPECT_NEAR(carTransform().position().z, z, 0.6f);
  }

  std::optional<app::DrivingControls> controls_;
  std::unique_ptr<app::PlannedDriver> driver_;
};

TEST_F(PlannedDriverTest, DrivesForwardIntoABayAheadAndParks) {
  load(bay(0.f, 15.f));
  ASSERT_TRUE(driveFor(60.0)) << driver_->where();
  expectParkedAt(0.f, 15.f, 0.f);
  EXPECT_EQ(driver_->where(), "done");
  EXPECT_EQ(driver_->plans(), 1u);
  EXPECT_THAT(cockpit().pressed, Contains("park"));
  EXPECT_FALSE(std::count(cockpit().pressed.begin(), cockpit().pressed.end(), "reverse"));
}

// Whatever gear the car was left in, a player picks one once the selector shows; so does the driver.
TEST_F(PlannedDriverTest, PressesDriveEvenWhenTheCarStandsInGear) {
  load(bay(0.f, 15.f));
  car().neutralGear = false;
  ASSERT_TRUE(driveFor(60.0)) << driver_->where();
  ASSERT_THAT(cockpit().pressed, Contains("drive"));
  EXPECT_NEAR(cockpit().pressedAtZ.front(), 0.f, 0.1f) << "before it set off";
  expectParkedAt(0.f, 15.f, 0.f);
}

// A barrier arm down across the only way: the plan goes through it, the driver waits short of it, and drives on
// once it is lifted, with the one plan it made.
TEST_F(PlannedDriverTest, WaitsForABarrierToLift) {
  load(barrier(12.f) + "," + wall("LaneLeft", -3.8f, 10.f, 0.4f, 40.f) + "," +
       wall("LaneRight", 3.8f, 10.f, 0.4f, 40.f) + "," + bay(0.f, 24.f));
  EXPECT_FALSE(driveFor(15.0));
  EXPECT_FALSE(driver_->failed()) << driver_->where();
  const float front = carTransform().position().z + 2.1f;  // the test car is 4.2 m long, centred on its origin
  EXPECT_LT(front, 12.f - 0.4f) << "it stopped short of the arm";
  EXPECT_GT(front, 12.f - 3.f) << "it drove up to the arm";
  component<Animator>("Barrier").setBool("goUp", true);
  ASSERT_TRUE(driveFor(60.0)) << driver_->where();
  expectParkedAt(0.f, 24.f, 0.f);
  EXPECT_EQ(driver_->plans(), 1u) << "waiting is not being stuck";
}

// A bay right behind the car between walls, in a lane too narrow to turn round in: the only way in is backward.
TEST_F(PlannedDriverTest, ReversesIntoABayBehind) {
  load(bay(0.f, -9.f) + "," + wall("LaneLeft", -2.6f, 0.f, 0.4f, 30.f) + "," +
       wall("LaneRight", 2.6f, 0.f, 0.4f, 30.f) + "," + wall("Back", 0.f, -12.f, 5.f, 0.4f));
  ASSERT_TRUE(driveFor(60.0)) << driver_->where();
  expectParkedAt(0.f, -9.f, 0.f);
  EXPECT_THAT(cockpit().pressed, Contains("reverse"));
}

// Pushed two metres sideways halfway, the car is off its plan: the driver stops, plans again from where it stands
// and still parks.
TEST_F(PlannedDriverTest, PlansAgainWhenPushedOffItsPath) {
  load(bay(0.f, 20.f));
  bool pushed = false;
  const bool done = driveFor(60.0, [&](int) {
    if (!pushed && carTransform().position().z > 6.f) {
      carTransform().setPosition(carTransform().position() + glm::vec3(2.f, 0.f, 0.f));
      pushed = true;
    }
  });
  ASSERT_TRUE(done) << driver_->where();
  EXPECT_TRUE(pushed);
  EXPECT_GE(driver_->plans(), 2u);
  expectParkedAt(0.f, 20.f, 0.f);
}

// A bay walled in on every side: the driver says there is no way and where it came closest after its first plan
// (each try explores its budget of poses and ends, however slow the machine), and drives nowhere.
TEST_F(PlannedDriverTest, ReportsABayItCannotReach) {
  load(bay(0.f, 15.f) + "," + wall("Left", -1.8f, 15.f, 0.3f, 6.f) + "," + wall("Right", 1.8f, 15.f, 0.3f, 6.f) + "," +
       wall("Front", 0.f, 12.f, 3.9f, 0.3f) + "," + wall("Back", 0.f, 18.f, 3.9f, 0.3f));
  EXPECT_FALSE(driveFor(10.0));
  EXPECT_TRUE(driver_->failed());
  EXPECT_THAT(driver_->where(), HasSubstr("no path to Bay (nearest pose x "));
  EXPECT_EQ(driver_->plans(), 1u);
  EXPECT_NEAR(carTransform().position().z, 0.f, 0.2f);
}

TEST_F(PlannedDriverTest, SetsTheIndicatorBeforeATurnZone) {
  load(zone("Turn", "Left", 0.f, 12.f) + "," + bay(0.f, 28.f));
  ASSERT_TRUE(driveFor(60.0)) << driver_->where();
  const auto& pressed = cockpit().pressed;
  const auto indicated = std::find(pressed.begin(), pressed.end(), "indicate");
  ASSERT_NE(indicated, pressed.end());
  EXPECT_LT(cockpit().pressedAtZ[static_cast<std::size_t>(indicated - pressed.begin())], 12.f - 4.f)
      << "on before the zone is entered";
  expectParkedAt(0.f, 28.f, 0.f);
}

// On red the driver stops short of the light's zone and waits, however long; on green it drives on and parks.
TEST_F(PlannedDriverTest, WaitsForGreenBeforeATrafficLight) {
  load(zone("LightZone", "Signal", 0.f, 16.f) + "," + trafficLight(3.f, 18.f) + "," + bay(0.f, 32.f));
  EXPECT_FALSE(driveFor(20.0));
  EXPECT_FALSE(driver_->failed()) << driver_->where();
  EXPECT_LT(carTransform().position().z, 16.f - 4.f);
  EXPECT_GT(carTransform().position().z, 2.f) << "it drove up to the light";
  EXPECT_NEAR(car().speed(), 0.f, 0.5f);
  object("Light/Green").setActive(true);
  ASSERT_TRUE(driveFor(60.0)) << driver_->where();
  expectParkedAt(0.f, 32.f, 0.f);
  EXPECT_EQ(driver_->plans(), 1u) << "waiting is not being stuck";
}

// A green that comes on as the car drives up: it sets off through the light, and when red comes on all the same
// once its rear axle is over the zone it holds inside until green (the zone scores as the car leaves it).
TEST_F(PlannedDriverTest, HoldsInsideALightsZoneThatTurnsRedThere) {
  load(zone("LightZone", "Signal", 0.f, 16.f) + "," + trafficLight(3.f, 18.f) + "," + bay(0.f, 36.f));
  bool greened = false;
  const bool parked = driveFor(20.0, [&](int) {
    if (!greened && carPosition().z > 2.f) {
      object("Light/Green").setActive(true);
      greened = true;
    }
    if (carPosition().z > 17.f) object("Light/Green").setActive(false);
  });
  EXPECT_FALSE(parked);
  EXPECT_FALSE(driver_->failed()) << driver_->where();
  EXPECT_NEAR(car().speed(), 0.f, 0.5f);
  // The zone reaches to z = 20; the car's back is 2.2 m behind its origin.
  EXPECT_LT(carPosition().z - 2.2f, 20.f) << "held inside the zone";
  EXPECT_GT(carPosition().z, 17.f);
  object("Light/Green").setActive(true);
  ASSERT_TRUE(driveFor(60.0)) << driver_->where();
  expectParkedAt(0.f, 36.f, 0.f);
}

// A green already on when the car comes up may be about to end: the driver waits at the line, however long, and
// drives through on the next green it sees begin.
TEST_F(PlannedDriverTest, SetsOffThroughALightOnlyOnAGreenItSawBegin) {
  load(zone("LightZone", "Signal", 0.f, 16.f) + "," + trafficLight(3.f, 18.f) + "," + bay(0.f, 32.f));
  object("Light/Green").setActive(true);
  EXPECT_FALSE(driveFor(20.0));
  EXPECT_FALSE(driver_->failed()) << driver_->where();
  EXPECT_LT(carPosition().z, 16.f - 4.f) << "waited short of the light";
  EXPECT_GT(carPosition().z, 2.f) << "it drove up to the light";
  EXPECT_NEAR(car().speed(), 0.f, 0.5f);
  object("Light/Green").setActive(false);
  driveFor(1.0);
  object("Light/Green").setActive(true);
  ASSERT_TRUE(driveFor(60.0)) << driver_->where();
  expectParkedAt(0.f, 32.f, 0.f);
  EXPECT_EQ(driver_->plans(), 1u) << "waiting is not being stuck";
}

// A car on a body that code moves (kinematic, like traffic), 4 m long across the lane at z = 14, standing until the
// test sets it going.
constexpr const char* kCrossingCar = R"({"name": "Crosser", "position": [-8, 1, 14], "components": [
  {"type": "RigidBody", "isKinematic": true, "useGravity": false},
  {"type": "ConstantMotion", "enabled": false, "velocity": [2, 0, 0]},
  {"type": "BoxCollider", "size": [4, 1.5, 1.8]}]})";

// Once the car is under way it sets off across the car's lane at 2 m/s: the driver stops short of its way, says so,
// waits until it has gone by and then drives on into the bay beyond.
TEST_F(PlannedDriverTest, GivesWayToACarCrossingItsPathThenDrivesOn) {
  load(std::string(kCrossingCar) + "," + bay(0.f, 26.f));
  // The crossing car's body joins the physics world in the first steps, as a level's do before anyone drives.
  for (int i = 0; i < 5; ++i) engine().frame(1.0 / 60.0);
  float zWhenCrossing = 0.f;
  const bool parked = driveFor(60.0, [&](int) {
    if (carPosition().z > 4.f) component<vehicle::ConstantMotion>("Crosser").setEnabled(true);
    if (std::abs(object("Crosser").transform().position().x) < 0.05f) zWhenCrossing = carPosition().z;
  });
  ASSERT_TRUE(parked) << driver_->where();
  EXPECT_EQ(linesStartingWith("drive auto: giving way at x ").size(), 1u);
  // The crossing car's side faces z = 13.1; the car's front is 2.2 m ahead of its origin.
  EXPECT_LT(zWhenCrossing + 2.2f, 13.1f) << "stopped short of its way";
  EXPECT_GT(zWhenCrossing, 4.f);
  expectParkedAt(0.f, 26.f, 0.f);
}

// The game's part at a pick-up stop: once the car stands parked in it, the driving display goes for three seconds
// while the truck's arm works.
struct PickUpAtStop {
  bool away = false;  // the display went away
  int backAt = 0;     // the frame it comes back at
  void operator()(SceneObject& display, const vehicle::VehicleController& car, float z, int frame) {
    if (!away && car.neutralGear && z > 10.f && z < 18.f) {
      display.setActive(false);
      away = true;
      backAt = frame + 180;
    }
    if (away && frame == backAt) display.setActive(true);
  }
};

TEST_F(PlannedDriverTest, ParksAtAPickUpStopFirstAndDrivesOnWhenTheDisplayIsBack) {
  load(pickUpStop(14.f) + "," + bay(0.f, 34.f));
  PickUpAtStop pickUp;
  const bool done = driveFor(90.0, [&](int frame) { pickUp(object("Display"), car(), carPosition().z, frame); });
  ASSERT_TRUE(done) << driver_->where();
  EXPECT_TRUE(pickUp.away);
  const auto& pressed = cockpit().pressed;
  const auto firstPark = std::find(pressed.begin(), pressed.end(), "park");
  ASSERT_NE(firstPark, pressed.end());
  EXPECT_NEAR(cockpit().pressedAtZ[static_cast<std::size_t>(firstPark - pressed.begin())], 14.f, 2.f);
  expectParkedAt(0.f, 34.f, 0.f);
}

// A round whose last pick-up ends the level: once the display is back there is nothing left to drive to.
TEST_F(PlannedDriverTest, IsDoneWhenTheDisplayComesBackAfterTheLastPickUp) {
  load(pickUpStop(14.f));
  PickUpAtStop pickUp;
  int frames = 0;
  const bool done = driveFor(60.0, [&](int frame) {
    pickUp(object("Display"), car(), carPosition().z, frame);
    frames = frame;
  });
  ASSERT_TRUE(done) << driver_->where();
  EXPECT_EQ(driver_->where(), "done");
  EXPECT_TRUE(pickUp.away);
  EXPECT_GE(frames, pickUp.backAt) << "not done while the display was away";
  EXPECT_NEAR(carPosition().z, 14.f, 2.f);
}

}  // namespace
}  // namespace curbside::test
