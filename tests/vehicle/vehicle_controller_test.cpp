#include "vehicle/vehicle_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_loader.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/driver_control_panel.h"
#include "vehicle/vehicle_system.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

using vehicle::VehicleController;

class VehicleControllerTest : public VehicleSceneFixture {
 protected:
  void SetUp() override {
    loadVehicleScene();
    physicsSteps(25);  // settle on the springs
  }

  // A car on a square of ground with its four shown wheels as children: `carKeys` and `wheelKeys` are more JSON keys
  // of the car and of each wheel.
  void loadShownWheelsScene(int groundSize, const std::string& carKeys = "", const std::string& wheelKeys = "") {
    std::string wheels;
    for (int i = 0; i < 4; ++i) {
      const std::string id = "w" + std::to_string(i);
      if (i > 0) wheels += ", ";
      wheels += R"({"name": ")" + id + R"(", "id": ")" + id + '"' + wheelKeys + "}";
    }
    const std::string size = std::to_string(groundSize);
    loadScene("Wheels", R"({"objects": [
    {"name": "ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [)" +
                            size + ", 1, " + size + R"(]}]},
    {"name": "car")" + carKeys +
                            R"(, "components": [
      {"type": "RigidBody", "centerOfMass": [0, 0.5, 0]},
      {"type": "VehicleController", "wheelObjects": [{"ref": "w0"}, {"ref": "w1"}, {"ref": "w2"}, {"ref": "w3"}]}],
     "children": [{"name": "hull", "position": [0, 0.75, 0], "components": [{"type": "BoxCollider", "size": [1.8, 0.7, 4.2]}]}, )" +
                            wheels + "]}]}");
  }
};

struct DriveCase {
  const char* name;
  void (*setUp)(VehicleController&);
  float minSpeed;  // km/h after 3 s of throttle
  float maxSpeed;
};

class ThrottleResponse : public VehicleControllerTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(ThrottleResponse, MovesOnlyWhereDriveReachesTheWheels) {
  const DriveCase& c = GetParam();
  c.setUp(car());
  physicsSteps(20);  // a gear change under way finishes
  holdKey(Key::Up, 3.0);
  EXPECT_GE(car().speed(), c.minSpeed);
  EXPECT_LE(car().speed(), c.maxSpeed);
  const glm::vec3 position = carTransform().position();
  const float travelled = position.z;
  if (c.minSpeed > 0.f) {
    EXPECT_GT(travelled, 10.f);
  } else if (c.maxSpeed < 0.f) {
    EXPECT_LT(travelled, -5.f);
  } else {
    EXPECT_NEAR(travelled, 0.f, 0.02f);
  }
  EXPECT_NEAR(position.x, 0.f, 0.05f);  // straight
}

INSTANTIATE_TEST_SUITE_P(
    Gears, ThrottleResponse,
    ::testing::Values(DriveCase{"Drive", [](VehicleController&) {}, 30.f, 80.f},
                      DriveCase{"Reverse", [](VehicleController& v) { v.startGearChange(-1); }, -26.f, -15.f},
                      DriveCase{"NeutralGear", [](VehicleController& v) { v.neutralGear = true; }, -0.2f, 0.2f},
                      DriveCase{"NeutralGearInReverse",
                                [](VehicleController& v) {
                                  v.startGearChange(-1);
                                  v.neutralGear = true;
                                },
                                -0.2f, 0.2f},
                      DriveCase{"EngineOff", [](VehicleController& v) { v.stopEngine(); }, -0.2f, 0.2f},
                      DriveCase{"NoDriverInput", [](VehicleController& v) { v.acceptsDriverInput = false; }, -0.2f,
                                0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleControllerTest, RevsFreelyUnderThrottleInNeutral) {
  car().neutralGear = true;
  holdKey(Key::Up, 1.0);
  EXPECT_GT(car().engineRpm(), 5000.f);
  physicsSteps(50);
  EXPECT_NEAR(car().engineRpm(), car().definition.idleRpm, 1.f);
}

TEST_F(VehicleControllerTest, StopsAndStaysStoppedUnderBrake) {
  holdKey(Key::Up, 3.0);
  ASSERT_GT(car().speed(), 30.f);
  engine().input().press(Key::Space);
  physicsSteps(stepsIn(3.0));
  EXPECT_LT(std::abs(car().speed()), 0.5f);
  const float stoppedAt = carTransform().position().z;
  engine().input().press(Key::Up);  // throttle and brake together: the brake wins
  physicsSteps(stepsIn(1.0));
  EXPECT_NEAR(carTransform().position().z, stoppedAt, 0.05f);
  EXPECT_EQ(car().brake(), 1.f);
}

TEST_F(VehicleControllerTest, PositiveSteeringTurnsRightAndKeysEaseTheWheelsAcross) {
  engine().input().press(Key::Right);
  physicsSteps(1);
  EXPECT_NEAR(car().steering(), car().definition.steeringSpeed * Clock::kFixedStep, 1e-5f);
  holdKey(Key::Up, 2.0);
  EXPECT_EQ(car().steering(), 1.f);
  EXPECT_GT(carTransform().position().x, 1.f);
  EXPECT_GT(carTransform().euler().y, 20.f);
  EXPECT_LT(carTransform().euler().y, 180.f);
  engine().input().release(Key::Right);
  physicsSteps(stepsIn(0.25));
  EXPECT_EQ(car().steering(), 0.f);
}

struct SchemeCase {
  const char* name;
  vehicle::ControlScheme scheme;
  float steeringAfterOneStep;
};

class ControlSchemes : public VehicleControllerTest, public ::testing::WithParamInterface<SchemeCase> {};

// The panel holds the wheel at 0.5 and the left button down: the scheme picks one of them.
TEST_P(ControlSchemes, ThePanelSteersWithTheSchemesControl) {
  loadScene("Panel", vehicleScene(R"({"name": "controls", "components": [{"type": "DriverControlPanel"}]})"));
  auto& panel = component<vehicle::DriverControlPanel>("controls");
  vehicle::VehicleSystem::of(engine()).setControlScheme(GetParam().scheme);
  panel.setSteeringWheel(0.5f);
  panel.pressSteerLeft();
  panel.pressThrottle();
  physicsSteps(1);
  EXPECT_NEAR(car().steering(), GetParam().steeringAfterOneStep, 1e-5f);
  EXPECT_EQ(car().throttle(), 1.f);
  object("controls").setActive(false);  // a hidden panel lets go of everything
  physicsSteps(1);
  EXPECT_EQ(car().throttle(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Schemes, ControlSchemes,
                         ::testing::Values(SchemeCase{"SteeringWheel", vehicle::ControlScheme::SteeringWheel, 0.5f},
                                           SchemeCase{"TouchButtons", vehicle::ControlScheme::TouchButtons, -0.08f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleControllerTest, AGearChangeTakesItsShiftTimeInScaledTime) {
  car().semiAutomaticGear = false;  // standing still, it would shift down again
  car().startGearChange(-1);
  EXPECT_TRUE(car().changingGear());
  EXPECT_EQ(car().currentGear(), 0);
  engine().clock().setTimeScale(0.f);
  step(60);
  EXPECT_EQ(car().currentGear(), 0);
  engine().clock().setTimeScale(1.f);
  physicsSteps(stepsIn(car().definition.gearShiftTime) + 1);
  EXPECT_FALSE(car().changingGear());
  EXPECT_EQ(car().currentGear(), -1);
  car().startGearChange(9);  // clamped to the top gear
  physicsSteps(stepsIn(car().definition.gearShiftTime) + 1);
  EXPECT_EQ(car().currentGear(), 4);
  car().gearDown();
  car().gearDown();
  physicsSteps(stepsIn(car().definition.gearShiftTime) + 1);
  EXPECT_EQ(car().currentGear(), 2);
}

TEST_F(VehicleControllerTest, TheSemiAutomaticGearboxShiftsUpWithTheRevsAndAManualOneDoesNot) {
  holdKey(Key::Up, 6.0);
  EXPECT_GE(car().currentGear(), 2);
  EXPECT_LT(car().engineRpm(), car().definition.maxRpm);

  loadVehicleScene("", R"(, "semiAutomaticGear": false)");
  physicsSteps(25);
  holdKey(Key::Up, 6.0);
  EXPECT_EQ(car().currentGear(), 0);
  EXPECT_NEAR(car().engineRpm(), car().definition.maxRpm, 1.f);
}

TEST_F(VehicleControllerTest, EngineSoundFollowsTheRevsAndNeverDropsBelowItsMinimums) {
  car().minEngineSoundPitch = 0.47f;
  car().minEngineSoundVolume = 0.05f;
  physicsSteps(1);
  EXPECT_NEAR(car().enginePitch(), 0.47f, 1e-4f);
  EXPECT_NEAR(car().engineVolume(), 0.05f, 1e-4f);
  car().neutralGear = true;
  holdKey(Key::Up, 1.0);
  EXPECT_GT(car().enginePitch(), 1.5f);
  EXPECT_GT(car().engineVolume(), 0.8f);
  car().maxEngineSoundPitch = 0.2f;  // a top below the bottom still never goes under the bottom
  EXPECT_EQ(car().enginePitch(), 0.47f);
  car().stopEngine();
  EXPECT_EQ(car().engineVolume(), 0.f);
}

TEST_F(VehicleControllerTest, AKinematicFlipHoldsTheVehicleAndReleasesItToDriveOn) {
  engine().input().press(Key::Up);
  physicsSteps(stepsIn(2.0));
  auto& body = component<RigidBody>("car");
  body.setKinematic(true);
  const glm::vec3 held = carTransform().position();
  const glm::quat heldRotation = carTransform().rotation();
  physicsSteps(stepsIn(1.0));  // throttle still held
  EXPECT_EQ(carTransform().position(), held);
  EXPECT_EQ(carTransform().rotation(), heldRotation);
  EXPECT_EQ(body.velocity(), glm::vec3(0.f));

  body.setKinematic(false);
  EXPECT_EQ(body.velocity(), glm::vec3(0.f));
  physicsSteps(stepsIn(1.0));
  EXPECT_GT(car().speed(), 10.f);
  EXPECT_NEAR(carTransform().position().y, held.y, 0.05f);  // on its wheels, not sunk or thrown
}

TEST_F(VehicleControllerTest, ShownWheelsSitOnTheGroundAtTheirCorners) {
  loadShownWheelsScene(50);
  physicsSteps(50);
  const auto& wheels = car().definition.wheels;
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    const glm::vec3 at = object("car/w" + std::to_string(i)).transform().position();
    EXPECT_NEAR(at.x, wheels[i].position.x, 0.01f);
    EXPECT_NEAR(at.z, wheels[i].position.z, 0.01f);
    EXPECT_NEAR(at.y, car().definition.wheelRadius, 0.02f);
  }
}

// The shown wheels turn with the steering about the vehicle's up axis (the front ones only) and roll about their axle
// by the distance driven over their radius.
TEST_F(VehicleControllerTest, ShownWheelsSteerAndRollAsTheVehicleDrives) {
  loadShownWheelsScene(400);
  physicsSteps(25);
  // In the vehicle's frame: how far the wheel's axle is turned toward +z (its steering), and its roll about it.
  const auto wheelInVehicle = [&](std::size_t i) {
    const glm::quat relative =
        glm::inverse(carTransform().rotation()) * object("car/w" + std::to_string(i)).transform().rotation();
    const glm::vec3 axle = relative * glm::vec3(1, 0, 0);
    const glm::quat steered = glm::angleAxis(std::atan2(-axle.z, axle.x), glm::vec3(0, 1, 0));
    const glm::vec3 up = glm::inverse(steered) * relative * glm::vec3(0, 1, 0);
    return std::pair{std::atan2(-axle.z, axle.x), std::atan2(up.z, up.y)};
  };
  const auto& wheels = car().definition.wheels;
  engine().input().press(Key::Right);
  holdKey(Key::Up, 0.5);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    SCOPED_TRACE(i);
    const float steering = wheelInVehicle(i).first;
    if (wheels[i].steered) {
      EXPECT_GT(glm::degrees(steering), 5.f);  // toward +x, a right turn
    } else {
      EXPECT_NEAR(steering, 0.f, 1e-4f);
    }
  }
  engine().input().release(Key::Right);
  physicsSteps(stepsIn(1.0));
  const float rollBefore = wheelInVehicle(3).second;
  const glm::vec3 before = carTransform().position();
  physicsSteps(3);
  const float distance = glm::length(carTransform().position() - before);
  ASSERT_GT(distance, 0.05f);
  ASSERT_LT(distance / car().definition.wheelRadius, 3.f);  // less than half a turn: the angles do not wrap
  float rolled = wheelInVehicle(3).second - rollBefore;
  if (rolled < -glm::pi<float>()) rolled += glm::two_pi<float>();
  EXPECT_NEAR(rolled, distance / car().definition.wheelRadius, 0.1f * distance / car().definition.wheelRadius);
}

// The wheel template's model has its axle up; the vehicle data lays each wheel on its side ([0, 0, 90]). Shown by
// the rig, a wheel keeps that lay: its model's axle stays across the vehicle while it drives and steers, instead of
// the wheel lying flat on the road.
TEST_F(VehicleControllerTest, ShownWheelsKeepTheLayTheDataGivesTheirModel) {
  loadShownWheelsScene(400, R"(, "rotation": [0, 30, 0])", R"(, "rotation": [0, 0, 90])");
  const auto modelAxleAcross = [&](std::size_t i) {
    const glm::vec3 axle = object("car/w" + std::to_string(i)).transform().rotation() * glm::vec3(0, 1, 0);
    return std::abs(glm::dot(axle, carTransform().right()));
  };
  physicsSteps(25);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(modelAxleAcross(i), 1.f, 1e-3f) << "wheel " << i << " at rest";
  engine().input().press(Key::Right);
  holdKey(Key::Up, 0.5);
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec3 axle = object("car/w" + std::to_string(i)).transform().rotation() * glm::vec3(0, 1, 0);
    EXPECT_LT(std::abs(glm::dot(axle, carTransform().up())), 0.02f) << "wheel " << i << " lies flat while driving";
    EXPECT_GT(modelAxleAcross(i), 0.7f) << "wheel " << i;  // steered by up to the lock, never turned along
  }
}

TEST_F(VehicleControllerTest, ADefinitionFromDataOverridesSomeDefaults) {
  loadVehicleScene("", R"(, "definition": {"topSpeed": 30, "gearRatios": [3.0], "mass": 900,
                          "wheels": [{"position": [-0.8, 0.55, 1.3], "steered": true, "driven": true},
                                     {"position": [0.8, 0.55, 1.3], "steered": true, "driven": true},
                                     {"position": [-0.8, 0.55, -1.3]}, {"position": [0.8, 0.55, -1.3]}]})");
  EXPECT_EQ(car().definition.topSpeed, 30.f);
  EXPECT_EQ(car().definition.gearRatios, std::vector<float>{3.f});
  EXPECT_TRUE(car().definition.wheels[0].driven);
  EXPECT_FALSE(car().definition.wheels[2].driven);
  EXPECT_EQ(car().definition.steeringAngle, 35.f);  // untouched default
  holdKey(Key::Up, 6.0);
  EXPECT_NEAR(car().speed(), 30.f, 1.5f);
  EXPECT_EQ(component<RigidBody>("car").mass(), 900.f);
}

// Parking handling: a held key opens the throttle over throttleRiseTime, so a tap only creeps; letting go closes it
// at once.
TEST_F(VehicleControllerTest, AHeldKeyOpensTheThrottleOverTheRiseTimeAndLettingGoClosesIt) {
  loadVehicleScene("", R"(, "definition": {"throttleRiseTime": 1.0})");
  physicsSteps(25);
  engine().input().press(Key::Up);
  physicsSteps(stepsIn(0.5));
  EXPECT_NEAR(car().throttle(), 0.5f, 0.03f);
  physicsSteps(stepsIn(0.6));
  EXPECT_FLOAT_EQ(car().throttle(), 1.f);
  engine().input().release(Key::Up);
  physicsSteps(1);
  EXPECT_FLOAT_EQ(car().throttle(), 0.f);
}

struct LockCase {
  float fullLockSpeed;
  float kmh;
  float lock;  // deg
};

TEST_F(VehicleControllerTest, TheLockNarrowsInProportionAboveTheFullLockSpeed) {
  const LockCase cases[] = {{20.f, 0.f, 36.f},   {20.f, 20.f, 36.f}, {20.f, 40.f, 18.f},
                            {20.f, -40.f, 18.f}, {20.f, 80.f, 9.f},  {0.f, 80.f, 36.f}};
  for (const LockCase& c : cases) {
    car().definition.steeringAngle = 36.f;
    car().definition.fullLockSpeed = c.fullLockSpeed;
    EXPECT_FLOAT_EQ(car().steeringLock(c.kmh), c.lock) << c.fullLockSpeed << " km/h lock at " << c.kmh;
  }
}

TEST_F(VehicleControllerTest, AnUnknownDefinitionKeyStopsTheLoad) {
  writeScene("Bad", vehicleScene("", R"(, "definition": {"topSped": 30})"));
  try {
    engine().scenes().loadNow("Bad");
    FAIL() << "loaded";
  } catch (const LoadError& error) {
    EXPECT_NE(std::string(error.what()).find("topSped"), std::string::npos) << error.what();
  }
}

TEST_F(VehicleControllerTest, RegistersItselfAsThePlayerVehicleWhileEnabled) {
  auto& system = vehicle::VehicleSystem::of(engine());
  EXPECT_EQ(system.activePlayerVehicle(), &car());
  object("car").setActive(false);
  EXPECT_EQ(system.activePlayerVehicle(), nullptr);
  object("car").setActive(true);
  EXPECT_EQ(system.activePlayerVehicle(), &car());
  system.deregisterPlayerVehicle();
  EXPECT_EQ(system.activePlayerVehicle(), nullptr);
  system.registerPlayerVehicle(car());
  object("car").destroy();
  step(1);
  EXPECT_EQ(system.activePlayerVehicle(), nullptr);
}

// A zone 20 m ahead across the road; the car's hull spans 0.4..1.1 m above the road, its cabin 1.1..1.6 m.
struct ZoneCase {
  const char* name;
  float height;  // m, standing on the road
  bool stopInside;
  int enters;  // reports to the zone
  int exits;
  int hullEnters;     // reports to the hull's object
  float depth = 3.f;  // m along the road
};

class VehicleThroughZone : public VehicleSceneFixture, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(VehicleThroughZone, ReportsOncePerColliderThatReachesTheZone) {
  const ZoneCase& c = GetParam();
  const float centre = c.height / 2;
  loadVehicleScene(R"({"name": "zone", "position": [0, )" + std::to_string(centre) +
                   R"(, 20], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [6, )" +
                   std::to_string(c.height) + ", " + std::to_string(c.depth) + R"(]}, {"type": "PhysicsJournal"}]})");
  auto& zone = component<PhysicsJournal>("zone");
  engine().input().press(Key::Up);
  for (int i = 0; i < 500 && carTransform().position().z < 40.f; ++i) {
    physicsSteps(1);
    if (c.stopInside && zone.enters == c.enters) {
      engine().input().release(Key::Up);
      engine().input().press(Key::Space);
    }
  }
  physicsSteps(50);
  EXPECT_EQ(zone.enters, c.enters);
  EXPECT_EQ(zone.exits, c.exits);
  EXPECT_EQ(component<PhysicsJournal>("car/hull").enters, c.hullEnters);
  EXPECT_EQ(component<PhysicsJournal>("car/cabin").enters, c.enters - c.hullEnters);
  EXPECT_EQ(component<PhysicsJournal>("car").enters, 0);  // the body's own object has no collider
  if (c.stopInside) {
    const int stays = zone.stays;
    physicsSteps(10);
    EXPECT_EQ(zone.stays - stays, 10 * c.enters);
  }
  // Wheel rays never rest on a trigger: the car stays on the road.
  EXPECT_NEAR(carTransform().position().y, 0.f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Zones, VehicleThroughZone,
                         ::testing::Values(ZoneCase{"TallZone", 3.f, false, 2, 2, 1},
                                           ZoneCase{"KneeHighZone", 1.f, false, 1, 1, 1},
                                           ZoneCase{"FlatZoneOnTheRoad", 0.2f, false, 0, 0, 0},
                                           ZoneCase{"StopInside", 3.f, true, 2, 0, 1, 40.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleSceneFixture, DrivesThroughAZoneAndIntoAWallWithTheReports) {
  loadVehicleScene(R"({"name": "zone", "position": [0, 1.5, 15], "components": [
                        {"type": "BoxCollider", "isTrigger": true, "size": [6, 3, 3]}, {"type": "PhysicsJournal"}]},
                      {"name": "wall", "position": [0, 1.5, 35], "components": [
                        {"type": "BoxCollider", "size": [10, 3, 1]}, {"type": "PhysicsJournal"}]})");
  auto& zone = component<PhysicsJournal>("zone");
  auto& wall = component<PhysicsJournal>("wall");
  engine().input().press(Key::Up);
  for (int i = 0; i < 500 && wall.contacts == 0; ++i) physicsSteps(1);
  engine().input().release(Key::Up);
  // The hull reaches further forward and further back than the cabin.
  EXPECT_EQ(zone.lines, (std::vector<std::string>{"enter hull", "enter cabin", "exit cabin", "exit hull"}));
  ASSERT_EQ(wall.contacts, 1);
  EXPECT_EQ(wall.lastContactObject, "car");  // the object of the touching collider's body
  EXPECT_EQ(wall.lines.back(), "contact hull");
  EXPECT_GT(wall.lastContact.normal.z, 0.9f);   // the wall is pushed away from the car
  EXPECT_GT(wall.lastContact.impulse, 1000.f);  // a 1200 kg car at some 50 km/h
  auto& car = component<PhysicsJournal>("car");
  EXPECT_EQ(car.contacts, 1);
  EXPECT_EQ(car.lastContactObject, "wall");
  EXPECT_EQ(component<PhysicsJournal>("car/hull").contacts, 1);

  // Bounced off and rolling back: no new touch until it drives into the wall again.
  physicsSteps(stepsIn(2.0));
  EXPECT_EQ(wall.contacts, 1);
  holdKey(Key::Up, 3.0);
  EXPECT_EQ(wall.contacts, 2);
}

// A fixed script of held keys, then where the car ends up.
class DeterministicDrive : public VehicleSceneFixture {
 protected:
  Pose runOnce() {
    loadVehicleScene();
    const std::pair<Key, int> script[] = {{Key::Up, 80}, {Key::Right, 40}, {Key::Space, 30}, {Key::Left, 50}};
    for (const auto& [key, steps] : script) {
      engine().input().press(key);
      physicsSteps(steps);
    }
    return {carTransform().position(), carTransform().rotation()};
  }
};

TEST_F(DeterministicDrive, TheSameDriveEndsInTheSamePoseInEveryFreshEngine) {
  const Pose first = runOnce();
  restartEngine();
  const Pose second = runOnce();
  EXPECT_GT(glm::length(first.position), 10.f);
  EXPECT_EQ(first.position, second.position);
  EXPECT_EQ(first.rotation, second.rotation);
}

}  // namespace
}  // namespace curbside::test
