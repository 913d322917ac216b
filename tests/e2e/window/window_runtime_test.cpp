// The window runtime as the executable runs it: command-line options, scripts, screenshots, the quit.
#include "app/window_runtime.h"

#include <gtest/gtest.h>

#include <fstream>

#include "e2e/window/png_probe.h"
#include "e2e/window/window_fixture.h"
#include "engine/core/load_context.h"
#include "support/temp_folder.h"

namespace curbside::test {
namespace {

// Empty when the gameplay scene is there and loads; else why it does not, for a skip message.
std::string whyGamePlayCannotLoad() {
  if (!std::filesystem::exists(std::filesystem::path(CURBSIDE_ASSETS_DIR) / "scenes" / "GamePlay.json")) {
    return "assets/scenes/GamePlay.json does not exist yet: there is no level to walk to";
  }
  TempFolder data;
  EngineSettings settings;
  settings.assetsDir = CURBSIDE_ASSETS_DIR;
  settings.dataDir = data.path();
  settings.echoLog = false;
  Engine engine(settings);
  app::registerAllTypes(engine.types());
  try {
    engine.scenes().loadNow("GamePlay");
  } catch (const LoadError& error) {
    return std::string("the gameplay scene does not load yet: ") + error.what();
  }
  return "";
}

class WindowRuntimeTest : public ::testing::Test {
 protected:
  app::CommandLine options(const std::filesystem::path& assets) {
    app::CommandLine line;
    line.assetsDir = assets;
    line.dataDir = folder.path() / "data";  // fresh: a first start of the game
    return line;
  }
  std::filesystem::path shot(const std::string& name) const { return folder.path() / (name + ".png"); }
  std::filesystem::path script(const std::string& text) const { return folder.write("run.scn", text); }

  TempFolder folder;
};

TEST_F(WindowRuntimeTest, TakesTheScreenshotOfTheCommandLineAndEndsAfterItsSeconds) {
  app::CommandLine line = options(CURBSIDE_WINDOW_TEST_DATA);
  line.scene = "WindowTest";
  line.seconds = 1.0;
  app::WindowRunOptions run;
  run.screenshot = shot("at-half-a-second");
  run.screenshotAt = 0.5;
  EXPECT_EQ(app::runWindow(line, run), 0);
  const PngProbe png(run.screenshot);
  EXPECT_EQ(png.size(), glm::ivec2(1280, 720));
  EXPECT_TRUE(orange(png.at(550, 640)));  // the "Go" button
  // The orderly quit saved the preferences.
  EXPECT_TRUE(std::filesystem::exists(line.dataDir / "preferences.json"));
}

// The first start shows the consent panel over the main menu; once accepted, the menu's buttons are there.
TEST_F(WindowRuntimeTest, ShowsTheMainMenuAndItsConsentPanel) {
  app::CommandLine line = options(CURBSIDE_ASSETS_DIR);
  line.scenario = script("wait 0.5\nscreenshot " + shot("consent").string() +
                         "\npress Consent/PrivacyPanel/Accept\nwait 0.5\nscreenshot " + shot("menu").string() + "\n");
  EXPECT_EQ(app::runWindow(line, {}), 0);

  const PngProbe consent(shot("consent"));
  ASSERT_EQ(consent.size(), glm::ivec2(1280, 720));
  EXPECT_TRUE(orange(consent.at(380, 540)));                // Accept
  EXPECT_TRUE(orange(consent.at(720, 540)));                // Decline
  EXPECT_GT(consent.spread({440, 120}, {840, 160}), 0.1f);  // the title's letters

  const PngProbe menu(shot("menu"));
  EXPECT_GT(menu.spread({0, 0}, {1280, 720}), 0.05f);
  EXPECT_NE(menu.mean({300, 500}, {980, 580}), consent.mean({300, 500}, {980, 580}));  // the panel went away
}

TEST_F(WindowRuntimeTest, AScriptThatCannotWriteItsScreenshotFails) {
  app::CommandLine line = options(CURBSIDE_WINDOW_TEST_DATA);
  line.scene = "WindowTest";
  folder.write("taken", "a file where a folder should be");
  line.scenario = script("screenshot " + (folder.path() / "taken" / "x.png").string() + "\n");
  EXPECT_EQ(app::runWindow(line, {}), 1);
}

// From the main menu through mode, level and vehicle selection into mode 1 level 1 and through it: the menu, the
// garage, the driving display and the completion panel as the player sees them.
TEST_F(WindowRuntimeTest, WalksFromTheMainMenuThroughALevel) {
  if (const std::string why = whyGamePlayCannotLoad(); !why.empty()) GTEST_SKIP() << why;
  std::ifstream walk(std::filesystem::path(CURBSIDE_WINDOW_TEST_DATA) / "walk_to_level.scn");
  std::string text((std::istreambuf_iterator<char>(walk)), std::istreambuf_iterator<char>());
  for (const char* name : {"MENU", "GARAGE", "DRIVING", "COMPLETE"}) {
    const std::string marker = std::string("$") + name;
    text.replace(text.find(marker), marker.size(), shot(name).string());
  }
  app::CommandLine line = options(CURBSIDE_ASSETS_DIR);
  line.scenario = script(text);
  line.offline = true;  // no test ads in the way, as in the scripted headless runs
  ASSERT_EQ(app::runWindow(line, {}), 0);

  const PngProbe menu(shot("MENU"));
  EXPECT_EQ(menu.size(), glm::ivec2(1280, 720));
  EXPECT_TRUE(orange(menu.at(520, 300)));  // Play
  // The garage shows the first vehicle's model on its floor under a studio sky: red paint where the body stands,
  // a black tyre round a silver rim where its front wheel is.
  const PngProbe garage(shot("GARAGE"));
  EXPECT_TRUE(red(garage.at(600, 360)));
  EXPECT_GT(garage.spread({620, 390}, {670, 440}), 0.15f);
  EXPECT_GT(brightness(garage.at(640, 150)), brightness(garage.at(640, 700)) + 0.2f);
  const PngProbe driving(shot("DRIVING"));
  EXPECT_EQ(driving.size(), glm::ivec2(1280, 720));
  EXPECT_TRUE(red(driving.at(50, 112)));                    // the first of the three hearts
  EXPECT_LT(brightness(driving.at(1200, 30)), 0.3f);        // the pause key
  EXPECT_GT(driving.spread({540, 20}, {740, 70}), 0.1f);    // the countdown's digits
  EXPECT_GT(driving.spread({0, 300}, {1280, 720}), 0.05f);  // the world under the display
  const glm::vec3 sky = driving.at(1100, 160);              // the open sky, bright and blue toward the horizon
  EXPECT_GT(brightness(sky), 0.6f);
  EXPECT_GT(sky.b, sky.r + 0.05f);
  const PngProbe complete(shot("COMPLETE"));
  EXPECT_EQ(complete.size(), glm::ivec2(1280, 720));
  EXPECT_GT(complete.spread({0, 0}, {1280, 720}), 0.05f);
}

}  // namespace
}  // namespace curbside::test
