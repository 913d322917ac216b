// The gameplay scene as shipped: every level slot and every player vehicle of assets/scenes/GamePlay.json, loaded
// with every registered type the way the game loads it.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/driver/driving_controls.h"
#include "app/driver/planned_driver.h"
#include "app/driver/route.h"
#include "app/register_all_types.h"
#include "engine/core/engine.h"
#include "engine/core/load_context.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/state/game_constants.h"
#include "game/world/objectives/dialog_script.h"
#include "support/fresh_game_state.h"
#include "support/temp_folder.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside {
namespace {

using game::GameConstants;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevelCounts[] = {30, 10, 10};
constexpr int kVehicles = 10;

class GameplaySceneTest : public ::testing::Test {
 protected:
  GameplaySceneTest() { useAssets(CURBSIDE_ASSETS_DIR); }
  // A fresh engine on another assets folder (a changed copy of the shipped one).
  void useAssets(const std::filesystem::path& folder) {
    EngineSettings settings;
    settings.assetsDir = folder;
    settings.dataDir = data.path();
    settings.echoLog = false;
    engine = std::make_unique<Engine>(settings);
    app::registerAllTypes(engine->types());
  }
  // Loads the scene for (mode, level) with `vehicle` and runs `seconds` of frames.
  void play(int mode, int level, int vehicle, double seconds = 0.1) {
    GameConstants& state = GameConstants::get();
    state.activeMode = mode;
    state.activeLevel = level;
    state.activeCharacter = vehicle;
    engine->log().clearHistory();
    engine->scenes().loadNow("GamePlay");
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5); ++frame) engine->frame(kFrame);
  }
  SceneObject& find(const std::string& path) {
    SceneObject* found = engine->scenes().find(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  game::GamePlayManager& manager() { return *find("GamePlayManager").getComponent<game::GamePlayManager>(); }
  game::LevelManager& loader() { return *find("LevelManager").getComponent<game::LevelManager>(); }
  std::string errors() const {
    std::string lines;
    for (const Log::Line& line : engine->log().history()) {
      if (line.level == Log::Level::Error) lines += line.text + "\n";
    }
    return lines;
  }

  test::FreshGameState gameState_;
  test::TempFolder data;
  std::unique_ptr<Engine> engine;
};

TEST_F(GameplaySceneTest, EveryLevelSlotActivatesItsLayoutAndEnvironmentAndPlacesTheVehicleOnItsStart) {
  const char* modes[] = {"Mode1", "Mode2", "Mode3"};
  const char* environments[] = {"ParkingLot", "DrivingSchool", "City"};
  for (int mode = 1; mode <= 3; ++mode) {
    for (int level = 1; level <= kLevelCounts[mode - 1]; ++level) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
      play(mode, level, 1);
      const std::string layout = std::string("Levels/") + modes[mode - 1] + "/Level" + std::to_string(level);
      EXPECT_TRUE(find(layout).activeSelf());
      EXPECT_TRUE(find(std::string("Environments/") + environments[mode - 1]).activeSelf());
      const glm::vec3 start = find(layout + "/Start").transform().position();
      const glm::vec3 at = find("Vehicles/Vehicle1").transform().position();
      EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(start.x, start.z)), 0.05f);
      EXPECT_EQ(errors(), "");
      int activeLayouts = 0;
      for (const char* folder : modes) {
        for (const auto& slot : find(std::string("Levels/") + folder).children()) activeLayouts += slot->activeSelf();
      }
      EXPECT_EQ(activeLayouts, 1);
    }
  }
}

// The first level of each road mode opens with the hint panel, which tells the road's rules in this game's words:
// the story dialog's per-level messages stay on the dialog panel and never reach the hint.
TEST_F(GameplaySceneTest, TheRoadModesFirstLevelHintShowsTheRoadRules) {
  for (int mode : {2, 3}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    play(mode, 1, 1, 0.5);
    ASSERT_TRUE(find("DrivingHint").activeInHierarchy());
    const std::string& hint = find("DrivingHint/Message").getComponent<Text>()->text;
    EXPECT_THAT(hint, ::testing::StartsWith("Signal before every turn, wait for green at the lights"));
    for (std::string_view story : game::DialogScript::kLevelTexts) EXPECT_NE(hint, story);
    EXPECT_EQ(find("DrivingHint").getComponent<game::DialogScript>(), nullptr);
    EXPECT_NE(find("Dialog").getComponent<game::DialogScript>(), nullptr);
    EXPECT_TRUE(find("DrivingDisplay").activeInHierarchy()) << "the hint shows over the driving display";
  }
}

// After the last level of a mode activeLevel names one past it; the garage's select then loads the scene with it.
TEST_F(GameplaySceneTest, ALevelPastTheLastOfItsModePlaysTheLastOneWithItsDisplay) {
  const int lastLevels[] = {30, 10, 10};
  const char* modes[] = {"Mode1", "Mode2", "Mode3"};
  for (int mode = 1; mode <= 3; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const int last = lastLevels[mode - 1];
    play(mode, last + 1, 1);
    EXPECT_EQ(GameConstants::get().activeLevel, last);
    EXPECT_TRUE(find(std::string("Levels/") + modes[mode - 1] + "/Level" + std::to_string(last)).activeSelf());
    EXPECT_TRUE(find("DrivingDisplay").activeInHierarchy());
    EXPECT_TRUE(find("DrivingDisplay/Pause").activeSelf()) << "a way out";
    EXPECT_EQ(errors(), "");
  }
}

TEST_F(GameplaySceneTest, EachVehicleStandsOnItsWheelsAtTheStartWithItsOwnCameraAndMirror) {
  std::set<float> masses;
  std::set<float> lengths;
  for (int number = 1; number <= kVehicles; ++number) {
    SCOPED_TRACE("vehicle " + std::to_string(number));
    play(1, 1, number, 2.0);
    const std::string path = "Vehicles/Vehicle" + std::to_string(number);
    SceneObject& car = find(path);
    EXPECT_TRUE(car.activeSelf());
    EXPECT_EQ(vehicle::VehicleSystem::of(*engine).activePlayerVehicle(),
              car.getComponent<vehicle::VehicleController>());
    EXPECT_EQ(manager().player.get(), &car);
    EXPECT_EQ(manager().finalCam.get(), loader().finalCams.at(number - 1).get());
    EXPECT_EQ(manager().mirror.get(), loader().mirror.at(number - 1).get());
    EXPECT_EQ(manager().finalCam->parent(), &car) << "the completion camera rides with its vehicle";
    const glm::vec3 euler = toEuler(car.transform().rotation());
    EXPECT_LT(std::abs(deltaAngle(0.f, euler.x)), 2.f) << "no pitch";
    EXPECT_LT(std::abs(deltaAngle(0.f, euler.z)), 2.f) << "no roll";
    EXPECT_LT(std::abs(car.transform().position().y - 0.05f), 0.2f) << "resting on its wheels, not sunk or lifted";
    const auto& definition = car.getComponent<vehicle::VehicleController>()->definition;
    masses.insert(definition.mass);
    lengths.insert(find(path + "/Body").transform().localScale().z);
    EXPECT_EQ(errors(), "");
  }
  EXPECT_EQ(masses.size(), static_cast<std::size_t>(kVehicles)) << "ten tunings";
  EXPECT_GE(lengths.size(), 8u) << "bodies of their own sizes";
}

TEST_F(GameplaySceneTest, EveryVehicleCanBeParkedInTheFirstBayWithoutTouchingACone) {
  const auto routes = std::filesystem::path(CURBSIDE_ASSETS_DIR);
  const app::DrivingControls controls = app::DrivingControls::read(app::controlsFile(routes));
  for (int number = 1; number <= kVehicles; ++number) {
    SCOPED_TRACE("vehicle " + std::to_string(number));
    play(1, 1, number);
    app::PlannedDriver driver(*engine, controls);
    int frames = 0;
    for (; frames < 3000 && !driver.act(); ++frames) engine->frame(kFrame);
    EXPECT_LT(frames, 3000) << driver.where();
    for (int frame = 0; frame < 420; ++frame) engine->frame(kFrame);
    EXPECT_TRUE(manager().levelCompletePanel->activeSelf());
    EXPECT_EQ(GameConstants::get().hitCount, 0);
  }
}

// Takes every component of type `type` off the objects with id `id` in the scene data, children included; returns
// how many it took.
int removeComponents(nlohmann::json& objects, const std::string& id, const std::string& type) {
  int removed = 0;
  for (auto& object : objects) {
    if (object.contains("children")) removed += removeComponents(object["children"], id, type);
    if (object.value("id", "") != id || !object.contains("components")) continue;
    auto& components = object["components"];
    for (auto it = components.begin(); it != components.end();) {
      const bool match = (*it)["type"] == type;
      removed += match;
      it = match ? components.erase(it) : it + 1;
    }
  }
  return removed;
}

// The set-up contracts hold the shipped data to what play reaches for: a guide arrow without its MyLookAt is refused
// when the level that turns it is built, naming the zone's file and the arrow, not found when the first zone starts.
TEST_F(GameplaySceneTest, AGuideArrowWithoutItsLookAtIsRefusedWhenTheLevelIsBuilt) {
  test::TempFolder copy;
  std::filesystem::copy(CURBSIDE_ASSETS_DIR, copy.path() / "assets", std::filesystem::copy_options::recursive);
  const auto sceneFile = copy.path() / "assets" / "scenes" / "GamePlay.json";
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(sceneFile));
  ASSERT_EQ(removeComponents(scene["objects"], "arrow", "MyLookAt"), 1);
  std::ofstream(sceneFile) << scene.dump(2);
  useAssets(copy.path() / "assets");

  play(1, 1, 1);
  // Named at the zone that turns the arrow: the final bay's template, and its DestinationPoint.
  EXPECT_THAT(errors(), ::testing::HasSubstr("'Levels/Mode1/Level1' goes without what it includes: "));
  EXPECT_THAT(errors(), ::testing::HasSubstr("templates/LevelFinalBay.json: /object/components/"));
  EXPECT_THAT(errors(), ::testing::HasSubstr(": 'MainCamera/GuideArrow' has no MyLookAt"));
  EXPECT_EQ(engine->scenes().find("Levels/Mode1/Level1/FinalBay"), nullptr) << "nothing half-built";
}

// A level file with a mistake (here a reference to an object that does not exist) is refused when its level is
// played: one console error names the level, the file and the JSON path, and the game goes on without the layout.
// Every other level plays as before, since the broken file is read only for its own level.
TEST_F(GameplaySceneTest, ABrokenLevelFileIsRefusedByNameAndTheGameGoesOn) {
  test::TempFolder assets;
  std::filesystem::copy(CURBSIDE_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  const std::string layout = "scenes/gameplay/levels/layouts/mode1_level05.json";
  std::ifstream shipped(assets.path() / layout);
  std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
  const std::string bay = "\"template\": \"LevelFinalBay\"";
  ASSERT_NE(text.find(bay), std::string::npos);
  text.replace(text.find(bay), bay.size(),
               bay + ", \"set\": {\"DestinationPoint\": {\"objHide\": {\"ref\": \"noSuchSign\"}}}");
  assets.write(layout, text);
  useAssets(assets.path());

  play(1, 4, 1);
  EXPECT_EQ(errors(), "");
  EXPECT_NE(engine->scenes().find("Levels/Mode1/Level4/FinalBay"), nullptr);

  engine->scenes().loadNow("MainMenu");
  GameConstants::get().activeLevel = 5;
  engine->log().clearHistory();
  engine->scenes().load("GamePlay");
  engine->frame(kFrame);
  engine->frame(kFrame);

  const std::string lines = errors();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
  EXPECT_THAT(lines, ::testing::HasSubstr("'Levels/Mode1/Level5' goes without what it includes"));
  EXPECT_THAT(lines, ::testing::HasSubstr("gameplay/levels/layouts/mode1_level05.json: /objects/"));
  EXPECT_THAT(lines, ::testing::HasSubstr("no object or component with id 'noSuchSign'"));
  EXPECT_EQ(engine->scenes().active().name(), "GamePlay");
  EXPECT_TRUE(find("Levels/Mode1/Level5").activeSelf());
  EXPECT_EQ(find("Levels/Mode1/Level5").children().size(), 1u) << "its start point, and nothing half-built";
  EXPECT_TRUE(find("DrivingDisplay").activeInHierarchy()) << "the game goes on";
}

// The cones of level 1 stand still until the player hits them: physics lets them sleep from the start of the level,
// and the cone the vehicle pushes wakes and moves.
TEST_F(GameplaySceneTest, TheConesOfALevelSleepUntilTheVehicleHitsOne) {
  play(1, 1, 1, 3.0);
  std::vector<SceneObject*> cones;
  const std::function<void(SceneObject&)> collect = [&](SceneObject& object) {
    if (object.tag() == "obstacle" && object.activeInHierarchy() && object.getComponent<RigidBody>()) {
      cones.push_back(&object);
    }
    for (const auto& child : object.children()) collect(*child);
  };
  for (const auto& root : engine->scenes().active().roots()) collect(*root);
  ASSERT_EQ(cones.size(), 23u);
  for (SceneObject* cone : cones) EXPECT_TRUE(cone->getComponent<RigidBody>()->isSleeping()) << cone->name();

  SceneObject& car = find("Vehicles/Vehicle1");
  SceneObject& cone = *cones.front();
  const glm::vec3 stood = cone.transform().position();
  car.getComponent<RigidBody>()->setKinematic(true);
  car.transform().setPosition({stood.x, 0.05f, stood.z - 3.f});  // pushed forward into the cone at 6 m/s
  for (int frame = 0; frame < 30; ++frame) {
    car.transform().translate({0, 0, 0.1f}, Space::World);
    engine->frame(kFrame);
  }
  EXPECT_FALSE(cone.getComponent<RigidBody>()->isSleeping());
  EXPECT_GT(glm::length(cone.transform().position() - stood), 0.3f);
}

}  // namespace
}  // namespace curbside
