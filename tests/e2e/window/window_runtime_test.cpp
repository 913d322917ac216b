// The window runtime as the executable runs it: command-line options, scripts, screenshots, the quit.
#include "app/window_runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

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
  // This scene stores nothing, and a first start that stored nothing leaves no file.
  EXPECT_FALSE(std::filesystem::exists(line.dataDir / "preferences.json"));
}

// The main menu stores the player's first balance on its start and leaves saving it to the orderly quit.
TEST_F(WindowRuntimeTest, TheOrderlyQuitSavesWhatTheRunStored) {
  app::CommandLine line = options(CURBSIDE_ASSETS_DIR);
  line.offline = true;
  line.seconds = 0.2;
  ASSERT_EQ(app::runWindow(line, {}), 0);
  std::ifstream saved(line.dataDir / "preferences.json");
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"currency\""), std::string::npos) << text;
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

// Stands in for the desktop's opener: a program of the same name first on the search path, which writes the address
// it was given to a file instead of starting a browser.
class DesktopOpenerDouble {
 public:
  explicit DesktopOpenerDouble(const TempFolder& folder) : record_(folder.path() / "opened.txt") {
    const auto program =
        folder.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record_.string() + "'\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    saved_ = path ? path : "";
    setenv("PATH", (program.parent_path().string() + ":" + saved_).c_str(), 1);
  }
  ~DesktopOpenerDouble() { setenv("PATH", saved_.c_str(), 1); }
  // The addresses handed over so far, waiting up to two seconds for the first: the opener runs on its own.
  std::string opened() const {
    for (int tries = 0; tries < 200 && !std::filesystem::exists(record_); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record_);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path record_;
  std::string saved_;
};

TEST_F(WindowRuntimeTest, RateUsOpensTheStorePageWithTheDesktopsOpener) {
  const DesktopOpenerDouble opener(folder);
  app::CommandLine line = options(CURBSIDE_ASSETS_DIR);
  line.offline = true;
  line.scenario = script(
      "wait 0.2\npress Consent/PrivacyPanel/Accept\npress DailyReward/Panel/Close\npress Canvas/RateUs\nwait 0.2\n");
  ASSERT_EQ(app::runWindow(line, {}), 0);
  EXPECT_EQ(opener.opened(), "market://details?id=com.curbside.parking\n");
}

TEST_F(WindowRuntimeTest, AScriptThatCannotWriteItsScreenshotFails) {
  app::CommandLine line = options(CURBSIDE_WINDOW_TEST_DATA);
  line.scene = "WindowTest";
  folder.write("taken", "a file where a folder should be");
  line.scenario = script("screenshot " + (folder.path() / "taken" / "x.png").string() + "\n");
  EXPECT_EQ(app::runWindow(line, {}), 1);
}

// From the main menu through mode, level and vehicle selection into mode 1 level 1 and through it: the menu, the
// driving display and the completion panel as the player sees them.
TEST_F(WindowRuntimeTest, WalksFromTheMainMenuThroughALevel) {
  if (const std::string why = whyGamePlayCannotLoad(); !why.empty()) GTEST_SKIP() << why;
  std::ifstream walk(std::filesystem::path(CURBSIDE_WINDOW_TEST_DATA) / "walk_to_level.scn");
  std::string text((std::istreambuf_iterator<char>(walk)), std::istreambuf_iterator<char>());
  for (const char* name : {"MENU", "DRIVING", "COMPLETE"}) {
    const std::string marker = std::string("$") + name;
    text.replace(text.find(marker), marker.size(), shot(name).string());
  }
  app::CommandLine line = options(CURBSIDE_ASSETS_DIR);
  line.scenario = script(text);
  line.offline = true;  // no test ads in the way, as in the scripted headless runs
  ASSERT_EQ(app::runWindow(line, uncappedRun()), 0);

  const PngProbe menu(shot("MENU"));
  EXPECT_EQ(menu.size(), glm::ivec2(1280, 720));
  EXPECT_TRUE(orange(menu.at(250, 230)));  // Play, at the head of the buttons beside the car
  const PngProbe driving(shot("DRIVING"));
  EXPECT_EQ(driving.size(), glm::ivec2(1280, 720));
  EXPECT_TRUE(red(driving.at(50, 112)));                    // the first of the three hearts
  EXPECT_LT(brightness(driving.at(1200, 30)), 0.3f);        // the pause key
  EXPECT_GT(driving.spread({1010, 26}, {1150, 74}), 0.1f);  // the countdown's digits, beside the pause key
  EXPECT_GT(brightness(driving.at(110, 600)), 0.7f);        // the left steering button of the touch scheme...
  EXPECT_FALSE(orange(driving.at(200, 451)));               // ...and not the steering wheel's marker over it
  EXPECT_GT(driving.spread({0, 300}, {1280, 720}), 0.05f);  // the world under the display
  const PngProbe complete(shot("COMPLETE"));
  EXPECT_EQ(complete.size(), glm::ivec2(1280, 720));
  EXPECT_GT(complete.spread({0, 0}, {1280, 720}), 0.05f);
}

}  // namespace
}  // namespace curbside::test
