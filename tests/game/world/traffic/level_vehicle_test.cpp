#include "game/world/traffic/level_vehicle.h"

#include <gtest/gtest.h>

#include "game/world/objectives/data/zones_fixture.h"
#include "game/world/props/rotate_around.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game {
namespace {

// The second car of the level objects' scene as a level's own vehicle: enabled, registering itself as the player
// vehicle, with a LevelVehicle that takes over from "Car", the vehicle the player chose, and is watched from
// further back.
class LevelVehicleTest : public ZonesFixture {
 protected:
  void loadWithLevelVehicle() {
    loadZones(1, "Untagged", [](nlohmann::json& data) {
      nlohmann::json& second = objectData(data, "SecondCar");
      second["components"][1] = {{"type", "VehicleController"}, {"registerAsPlayer", true}};
      second["components"].push_back({{"type", "LevelVehicle"},
                                      {"gpm", {{"ref", "gpm"}}},
                                      {"finalCamPosition", {5, 3, -4}},
                                      {"chaseDistance", 11.0},
                                      {"chaseHeight", 4.5}});
    });
  }
};

TEST_F(LevelVehicleTest, ThePlayerDrivesTheLevelsVehicleAndTheChosenOneIsPutAway) {
  loadWithLevelVehicle();
  SceneObject& levelVehicle = object("SecondCar");
  EXPECT_EQ(gpm().player.get(), &levelVehicle);
  EXPECT_FALSE(active("Car"));
  EXPECT_EQ(vehicle::VehicleSystem::of(engine()).activePlayerVehicle(),
            levelVehicle.getComponent<vehicle::VehicleController>());
  const vehicle::VehicleCamera& camera = component<vehicle::VehicleCamera>("MainCamera");
  EXPECT_EQ(camera.target.get(), &levelVehicle);
  EXPECT_EQ(camera.chaseDistance, 11.f);
  EXPECT_EQ(camera.chaseHeight, 4.5f);
}

TEST_F(LevelVehicleTest, TheCompletionCameraRidesWithTheLevelsVehicle) {
  loadWithLevelVehicle();
  SceneObject& levelVehicle = object("SecondCar");
  SceneObject& finalCam = *gpm().finalCam;
  EXPECT_EQ(finalCam.parent(), &levelVehicle);
  EXPECT_EQ(finalCam.transform().localPosition(), glm::vec3(5.f, 3.f, -4.f));
  EXPECT_EQ(finalCam.getComponent<RotateAround>()->target.get(), &levelVehicle);
}

}  // namespace
}  // namespace curbside::game
