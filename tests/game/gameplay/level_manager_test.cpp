/*
 * Loads the gameplay scene for a mode, level and vehicle and checks what the loader made of it in
 * the first frame. startLevel writes the choice into GameConstants and steps once, after which the
 * tests read active objects, the camera, boards, sounds and the vehicle's place. Parameterised
 * tests cover levels that exist and pairs that have no row; the single tests cover vehicle choice,
 * test mode, the stop board, toggling and an array that is too short.
 */
#include "game/gameplay/level_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "gameplay_scene_fixture.h"
#include "vehicle/vehicle_camera.h"

namespace curbside::game::test {
namespace {

constexpr float kSceneYaw = 45.f;  // the top-view yaw the fixture scene gives the vehicle camera

std::string layoutName(int mode, int level) { return "Slots/M" + std::to_string(mode) + "L" + std::to_string(level); }

class LevelManagerTest : public GameplaySceneFixture {
 protected:
  // Counts the active children of Slots with names such as M2L4. Start points begin with S and
  // mirrors are skipped, so neither adds to the count.
  int activeLayouts() {
    int count = 0;
    for (const auto& child : object("Slots").children()) {
      const std::string& name = child->name();
      if (name[0] == 'M' && name.find('L') != std::string::npos && name.rfind("Mirror", 0) != 0) {
        count += child->activeSelf() ? 1 : 0;
      }
    }
    return count;
  }
  int activeEnvironments() {
    return (active("Slots/Env1") ? 1 : 0) + (active("Slots/Env2") ? 1 : 0) + (active("Slots/Env3") ? 1 : 0);
  }
  vehicle::VehicleCamera& camera() { return on<vehicle::VehicleCamera>("MainCamera"); }
  std::string stopBoardText() { return on<Text>("Canvas/StopBoard").text; }
};

struct RowCase {
  const char* name;
  int mode;
  int level;
  float topYaw;
  bool scoreBoard;
  bool stopBoard;
  // The count expected in the loader, which is 1 rather than 0 on levels without a stop board.
  int stops;
  const char* hint;  // the tutorial dialog shown, or nullptr
};

const RowCase kRowCases[] = {
    {"ParkingLevel1HintsAndKeepsSceneAngle", 1, 1, kSceneYaw, false, false, 1, "Canvas/TutorialDialog"},
    {"ParkingLevel18TurnsTheTopViewBack", 1, 18, -90.f, false, false, 1, nullptr},
    {"ParkingLevel30", 1, 30, kSceneYaw, false, false, 1, nullptr},
    {"SchoolLevel1HintsTheSecondDialog", 2, 1, 90.f, true, false, 1, "Canvas/TutorialDialog1"},
    {"SchoolLevel7ShowsOnlyTheScoreBoard", 2, 7, 270.f, true, false, 1, nullptr},
    {"SchoolLevel6CountsThreeStops", 2, 6, -90.f, true, true, 3, nullptr},
    {"CityLevel1HintsTheSecondDialog", 3, 1, kSceneYaw, true, false, 1, "Canvas/TutorialDialog1"},
    {"CityLevel8ShowsBothBoards", 3, 8, kSceneYaw, true, true, 3, nullptr},
    {"CityLevel10", 3, 10, 300.f, true, true, 3, nullptr},
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LevelManagerRowTest : public LevelManagerTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(LevelManagerRowTest, BuildsTheRowAndPlacesTheVehicleOnItsStartPoint) {
  const RowCase& c = GetParam();
  startLevel(c.mode, c.level);

  EXPECT_TRUE(active(layoutName(c.mode, c.level)));
  // The named layout is active and the count is one, so no other layout was left on.
  EXPECT_EQ(activeLayouts(), 1);
  EXPECT_TRUE(active("Slots/Env" + std::to_string(c.mode)));
  EXPECT_EQ(activeEnvironments(), 1);
  EXPECT_EQ(active("Canvas/ScoreBoard"), c.scoreBoard);
  EXPECT_EQ(active("Canvas/StopBoard"), c.stopBoard);
  EXPECT_EQ(lm().stops, c.stops);
  EXPECT_TRUE(approxEqual(camera().topViewAngle, {35.f, c.topYaw, 0.f})) << camera().topViewAngle.y;
  // A null hint ends the condition early, so no string is built from nullptr and both dialogs are
  // expected to be hidden.
  EXPECT_EQ(active("Canvas/TutorialDialog"), c.hint && std::string(c.hint) == "Canvas/TutorialDialog");
  EXPECT_EQ(active("Canvas/TutorialDialog1"), c.hint && std::string(c.hint) == "Canvas/TutorialDialog1");
  EXPECT_TRUE(active("Canvas"));
  EXPECT_TRUE(on<AudioSource>("Sounds/CarAlarm").isPlaying());
  // The text is written even while the board is hidden: mode 1 level 1 reads "0 / 1".
  EXPECT_EQ(stopBoardText(), "0 / " + std::to_string(c.stops));

  const Transform& car = object("Vehicles/Car1").transform();
  // Mode 3 level 8 starts at x = 60 * (3 - 2) = 60 and z = 12 * (8 - 15) = -84, turned by 7 * 8 =
  // 56 degrees.
  const glm::vec3 start = startPointPosition(c.mode, c.level);
  EXPECT_NEAR(car.position().x, start.x, 0.01f);
  EXPECT_NEAR(car.position().z, start.z, 0.01f);
  EXPECT_NEAR(car.euler().y, startPointYaw(c.level), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelManagerRowTest, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoRowCase {
  const char* name;
  int mode;
  int level;
};

class LevelManagerNoRowTest : public LevelManagerTest, public ::testing::WithParamInterface<NoRowCase> {};

TEST_P(LevelManagerNoRowTest, BuildsNothingAndLeavesTheVehicleWhereTheSceneHasIt) {
  startLevel(GetParam().mode, GetParam().level);
  EXPECT_EQ(activeLayouts(), 0);
  EXPECT_EQ(activeEnvironments(), 0);
  EXPECT_FALSE(active("Canvas"));
  EXPECT_FALSE(on<AudioSource>("Sounds/CarAlarm").isPlaying());
  EXPECT_TRUE(approxEqual(camera().topViewAngle, {35.f, kSceneYaw, 0.f}));
  // The scene has Car1 at the origin, where no generated start point lies: x is 0 only in mode 2,
  // and z there runs from -168 to -60. Staying at the origin shows that no start point was taken.
  const glm::vec3 position = object("Vehicles/Car1").transform().position();
  EXPECT_NEAR(position.x, 0.f, 0.01f);
  EXPECT_NEAR(position.z, 0.f, 0.01f);
  EXPECT_TRUE(active("Vehicles/Car1")) << "the vehicle is still chosen";
}

INSTANTIATE_TEST_SUITE_P(Pairs, LevelManagerNoRowTest,
                         // One past a mode's last level is played as its last (GamePlayManager::onLoad); two past
                         // has no row.
                         ::testing::Values(NoRowCase{"ParkingLevel32", 1, 32}, NoRowCase{"SchoolLevel12", 2, 12},
                                           NoRowCase{"CityLevel12", 3, 12}, NoRowCase{"Level0", 1, 0},
                                           NoRowCase{"Mode4", 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, ChoosesTheVehicleAndPointsManagerAndCameraAtIt) {
  startLevel(1, 3, 1);
  EXPECT_TRUE(active("Vehicles/Car1"));
  EXPECT_FALSE(active("Vehicles/Car3"));
  EXPECT_EQ(gpm().player.get(), &object("Vehicles/Car1"));
  EXPECT_EQ(gpm().mirror.get(), &object("Slots/Mirror1"));
  EXPECT_EQ(gpm().finalCam.get(), &object("Slots/FinalCam1"));
  EXPECT_EQ(camera().target.get(), &object("Vehicles/Car1"));
  EXPECT_EQ(object("SceneFinalCam").parent(), nullptr) << "only vehicle 3 carries the scene's camera";
}

TEST_F(LevelManagerTest, TestModeOverridesTheMenusAndVehicle3CarriesTheScenesFinalCamera) {
  // The edit runs before the scene loads, so GameConstants holds 1, 9, 1 when the loader replaces
  // them with 2, 4, 3.
  startLevel(1, 9, 1, {}, [](nlohmann::json& scene) {
    nlohmann::json& loader = loaderData(scene);
    loader["testMode"] = true;
    loader["mode"] = 2;
    loader["level"] = 4;
    loader["character"] = 3;
  });
  const GameConstants& state = GameConstants::get();
  EXPECT_EQ(state.activeMode, 2);
  EXPECT_EQ(state.activeLevel, 4);
  EXPECT_EQ(state.activeCharacter, 3);
  EXPECT_TRUE(active(layoutName(2, 4)));
  EXPECT_EQ(activeLayouts(), 1);
  EXPECT_TRUE(active("Vehicles/Car3"));
  EXPECT_FALSE(active("Vehicles/Car1"));
  ASSERT_EQ(scene().find("SceneFinalCam"), nullptr);
  SceneObject& carried = object("Vehicles/Car3/SceneFinalCam");
  // Attached where it stood (5, 3, 5) relative to the vehicle's scene place (20, 0.05, 0), then carried along.
  const glm::vec3 local = carried.transform().localPosition();
  // 5 - 20 = -15 and 3 - 0.05 = 2.95. These values need the camera to be attached before the
  // vehicle moves to its start point at (0, 0.05, -132), turned by 28 degrees.
  EXPECT_NEAR(local.x, -15.f, 1e-3f);
  EXPECT_NEAR(local.y, 2.95f, 1e-3f);
  EXPECT_NEAR(local.z, 5.f, 1e-3f);
  EXPECT_EQ(gpm().finalCam.get(), &object("Slots/FinalCam3"));
  EXPECT_EQ(gpm().mirror.get(), &object("Slots/Mirror3"));
  const glm::vec3 start = startPointPosition(2, 4);
  EXPECT_NEAR(object("Vehicles/Car3").transform().position().z, start.z, 0.01f);
}

TEST_F(LevelManagerTest, StopBoardFollowsThePassedStopsEveryPhysicsStep) {
  startLevel(3, 9);
  GameConstants::get().stopPoints = 1;
  // Changing the counter alone does not touch the text; that takes a physics step, and one frame
  // of kStep runs exactly one.
  EXPECT_EQ(stopBoardText(), "0 / 3");
  step(1, kStep);
  EXPECT_EQ(stopBoardText(), "1 / 3");
}

TEST_F(LevelManagerTest, TogglePlayerShowsAndHidesVehicleAndCameraTogether) {
  startLevel(1, 2);
  engine().types().call(lm(), "togglePlayer", Argument{false});
  EXPECT_FALSE(active("Vehicles/Car1"));
  EXPECT_FALSE(active("MainCamera"));
  engine().types().call(lm(), "togglePlayer", Argument{true});
  EXPECT_TRUE(active("Vehicles/Car1"));
  EXPECT_TRUE(active("MainCamera"));
}

TEST_F(LevelManagerTest, ATooShortArrayIsAConsoleErrorAndBuildsNothing) {
  startLevel(1, 7, 1, SlotCounts{.parking = 3});
  // Level 7 needs element 6, past the three slots. The canvas and the layouts stay off, so no
  // half-built level is left on screen.
  EXPECT_TRUE(engine().log().contains("levels has no element 6 (it holds 3)"));
  EXPECT_EQ(activeLayouts(), 0);
  EXPECT_FALSE(active("Canvas"));
  step(5, kStep);  // the scene runs on
  EXPECT_TRUE(active("Vehicles/Car1"));
}

}  // namespace
}  // namespace curbside::game::test
