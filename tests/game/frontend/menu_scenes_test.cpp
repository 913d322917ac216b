// The game's own menu scenes, played through their buttons as a player would.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/register_all_types.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/frontend/bg_sound_controller.h"
#include "game/services/mob_ads_network.h"
#include "game/state/game_constants.h"
#include "sdk/analytics/session_analytics.h"
#include "support/temp_folder.h"

namespace curbside::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// A forward step of the menus takes 3 s; at 60 frames a second each of its two delays may end a frame late, and the
// asynchronous load of the vehicle selection takes two frames more.
constexpr double kForwardStep = 3.1;

class MenuScenesTest : public ::testing::Test {
 protected:
  MenuScenesTest() {
    GameConstants::resetForTests();
    sdk::SessionAnalytics::resetForTests();
    EngineSettings settings;
    settings.assetsDir = CURBSIDE_ASSETS_DIR;
    settings.dataDir = data.path();
    settings.echoLog = false;
    engine = std::make_unique<Engine>(settings);
    app::registerAllTypes(engine->types());  // every type, the gameplay scene's too, as the game registers them
    AudioSystem::of(*engine).clips().add("click", 0.2);
    AudioSystem::of(*engine).clips().add("menu_music", 60.0);
  }
  ~MenuScenesTest() override {
    engine.reset();
    GameConstants::resetForTests();
    sdk::SessionAnalytics::resetForTests();
  }

  void run(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5); ++frame) engine->frame(kFrame);
  }
  SceneObject& find(const std::string& path) {
    SceneObject* found = engine->scenes().find(path);
    if (!found) throw std::runtime_error("no object '" + path + "' in " + engine->scenes().active().name());
    return *found;
  }
  // Presses the button as the player would: only a shown, interactable button answers.
  void press(const std::string& path) {
    Button* button = find(path).getComponent<Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->interactable && button->isActiveAndEnabled()) << path << " cannot be pressed";
    button->click();
  }
  const std::string& label(const std::string& path) { return find(path).getComponent<Text>()->text; }
  std::string sceneName() { return engine->scenes().active().name(); }

  test::TempFolder data;
  std::unique_ptr<Engine> engine;
};

TEST_F(MenuScenesTest, EveryMenuSceneLoads) {
  for (const char* name : {"MainMenu", "ModeSelection", "LevelSelection", "VehicleSelection", "CharacterSelection",
                           "VestSelection", "MaskSelection"}) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(engine->scenes().loadNow(name));
    EXPECT_NO_THROW(run(0.2));
  }
}

// The garage shows each vehicle as the game drives it: the model and size of its vehicle file's body, standing on
// its wheels at the data sheet's wheelbase and track, on the turntable.
TEST_F(MenuScenesTest, TheGarageShowsEveryVehicleAsItsVehicleFileMakesIt) {
  engine->scenes().loadNow("VehicleSelection");
  run(0.2);
  const glm::vec3 turntableTop = find("Showcase/Turntable").transform().position() + glm::vec3(0, 0.05f, 0);
  for (int n = 1; n <= 10; ++n) {
    const std::string vehicle = "Showcase/Vehicle" + std::to_string(n);
    SCOPED_TRACE(vehicle);
    char file[32];
    std::snprintf(file, sizeof file, "vehicle%02d.json", n);
    std::ifstream in(std::filesystem::path(CURBSIDE_ASSETS_DIR) / "scenes/gameplay/vehicles" / file);
    const nlohmann::json sheet = nlohmann::json::parse(in)["objects"][0];
    const nlohmann::json& data = sheet["set"]["VehicleController"]["dataSheet"];
    for (const nlohmann::json& child : sheet["children"]) {
      if (child["name"] != "Body") continue;
      const SceneObject& body = find(vehicle + "/Body");
      EXPECT_EQ(body.getComponent<MeshRenderer>()->model, child["components"][0]["model"].get<std::string>());
      const nlohmann::json& size = child["scale"];
      EXPECT_EQ(body.transform().localScale(), glm::vec3(size[0], size[1], size[2]));
    }
    const float radius = data["wheelRadius"], wheelbase = data["wheelbase"], track = data["track"];
    const glm::vec3 wheel = find(vehicle + "/WheelFrontRight").transform().localPosition();
    EXPECT_NEAR(wheel.x, track / 2, 1e-3f);
    EXPECT_NEAR(wheel.z, wheelbase / 2, 1e-3f);
    EXPECT_NEAR(find(vehicle + "/WheelRearLeft").transform().position().y - radius, turntableTop.y, 1e-3f);
    EXPECT_NEAR(find(vehicle + "/WheelFrontRight").transform().localScale().x, 2 * radius, 1e-3f);
  }
}

// The main menu's stand shows the chosen vehicle alone, as the garage makes it, and turns it slowly.
TEST_F(MenuScenesTest, TheMainMenuShowsTheChosenVehicleOnATurningStand) {
  GameConstants::get().activeCharacter = 3;
  engine->scenes().loadNow("MainMenu");
  run(0.2);
  for (int n = 1; n <= 10; ++n) {
    const std::string vehicle = "Showcase/Vehicle" + std::to_string(n);
    EXPECT_EQ(find(vehicle).activeSelf(), n == 3) << vehicle;
  }
  EXPECT_EQ(find("Showcase/Vehicle3/Body").getComponent<MeshRenderer>()->model, "vehicles/coupe");
  const float before = find("Showcase").transform().euler().y;
  run(1.0);
  const float turned = std::abs(deltaAngle(before, find("Showcase").transform().euler().y));
  EXPECT_NEAR(turned, 12.f, 0.5f);  // degrees in a second: slow enough to look at
}

TEST_F(MenuScenesTest, FromTheMainMenuToTheGameThroughTheButtons) {
  engine->scenes().loadNow("MainMenu");
  run(0.2);
  ASSERT_TRUE(MobAdsNetwork::instance) << "the ad manager came with the main menu";
  ASSERT_NE(BgSoundController::Instance(), nullptr) << "and so did the music";
  ASSERT_TRUE(find("Consent/PrivacyPanel").activeInHierarchy()) << "a first launch asks for consent";
  press("Consent/PrivacyPanel/Accept");
  EXPECT_TRUE(GameConstants::get().policyPanelOn);
  EXPECT_EQ(engine->preferences().getInt(GameConstants::privacy), 1);

  ASSERT_TRUE(find("DailyReward/Panel").activeInHierarchy()) << "the first day's prize is due";
  press("DailyReward/Panel/Claim");
  EXPECT_EQ(engine->preferences().getFloat(GameConstants::currency), 100.f);
  press("DailyReward/Panel/Close");
  run(0.1);
  EXPECT_EQ(label("Canvas/Coins"), "100");

  press("Canvas/Play");
  run(kForwardStep);
  ASSERT_EQ(sceneName(), "ModeSelection");
  EXPECT_FALSE(find("Canvas/Mode2").getComponent<Button>()->interactable) << "mode 2 waits for level 10";
  press("Canvas/Mode1");
  EXPECT_EQ(GameConstants::get().activeMode, 1);
  run(kForwardStep);
  ASSERT_EQ(sceneName(), "LevelSelection");

  EXPECT_TRUE(find("Canvas/Mode1Levels").activeInHierarchy());
  EXPECT_FALSE(find("Canvas/Mode1Levels/Level1/Lock").activeInHierarchy());
  EXPECT_TRUE(find("Canvas/Mode1Levels/Level2/Lock").activeInHierarchy());
  press("Canvas/Mode1Levels/Level1");
  EXPECT_EQ(GameConstants::get().activeLevel, 1);
  run(kForwardStep);
  ASSERT_EQ(sceneName(), "VehicleSelection");

  EXPECT_EQ(label("Canvas/Price"), "Owned");
  press("Canvas/Next");
  EXPECT_EQ(label("Canvas/Price"), "Price : 2000");
  press("Canvas/Unlock");
  EXPECT_TRUE(find("StoreDialog").activeInHierarchy()) << "100 coins do not buy vehicle 2";
  press("StoreDialog/Ok");
  EXPECT_FALSE(find("StoreDialog").activeInHierarchy());
  press("Canvas/Previous");
  EXPECT_EQ(GameConstants::get().activeCharacter, 1);
  press("Canvas/Select");
  run(kForwardStep);
  EXPECT_EQ(sceneName(), "GamePlay") << "the select button leads to the gameplay scene";
  EXPECT_FALSE(engine->log().contains("not loaded"));
}

// The vest and mask screens have nothing to choose yet, so the menu does not offer them; the garage is the side
// screen, and it leads back.
TEST_F(MenuScenesTest, TheGarageLeadsBackToTheMainMenuAndNoEmptyScreenIsOffered) {
  engine->scenes().loadNow("MainMenu");
  run(0.1);
  EXPECT_EQ(engine->scenes().find("Canvas/Vests"), nullptr);
  EXPECT_EQ(engine->scenes().find("Canvas/Masks"), nullptr);
  press("Canvas/Garage");
  run(0.1);
  ASSERT_EQ(sceneName(), "CharacterSelection");
  press("Canvas/Home");
  run(0.1);
  EXPECT_EQ(sceneName(), "MainMenu");
}

TEST_F(MenuScenesTest, ExitPanelAsksBeforeQuitting) {
  engine->preferences().setInt(GameConstants::privacy, 1);
  engine->scenes().loadNow("MainMenu");
  run(0.1);
  press("Canvas/Exit");
  ASSERT_TRUE(find("ExitPanel").activeInHierarchy());
  press("ExitPanel/No");
  EXPECT_FALSE(find("ExitPanel").activeInHierarchy());
  press("Canvas/Exit");
  press("ExitPanel/Yes");
  EXPECT_TRUE(engine->app().quitRequested());
}

}  // namespace
}  // namespace curbside::game
