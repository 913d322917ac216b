// What the player sees of the main menu, the garage and a parking level, checked at pixels that a fault in the models,
// the scene data or the lighting would change: the vehicle drawn where it stands, in its own paint, and the sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "app/window_runtime.h"
#include "e2e/window/png_probe.h"
#include "e2e/window/window_fixture.h"
#include "support/temp_folder.h"

namespace curbside::test {
namespace {

// Plays a scenario in a window from the real assets and a fresh data folder, uncapped at the headless step;
// `scene` empty starts at the main menu.
void play(const TempFolder& folder, const std::string& scenario, const std::string& scene = "") {
  app::CommandLine line;
  line.assetsDir = CURBSIDE_ASSETS_DIR;
  line.dataDir = folder.path() / "data";
  line.offline = true;
  if (!scene.empty()) line.scene = scene;
  line.scenario = folder.write("run.scn", scenario);
  ASSERT_EQ(app::runWindow(line, uncappedRun()), 0);
}

// The share of a rectangle's pixels that pass `test`.
float share(const PngProbe& png, glm::ivec2 min, glm::ivec2 max, const std::function<bool(glm::vec3)>& test) {
  int passing = 0;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) passing += test(png.at(x, y)) ? 1 : 0;
  }
  return static_cast<float>(passing) / static_cast<float>((max.x - min.x) * (max.y - min.y));
}

bool paintRed(glm::vec3 c) { return c.r > 0.35f && c.r > 2.f * c.g && c.r > 2.f * c.b; }
bool paintBlue(glm::vec3 c) { return c.b > 0.3f && c.b > 1.6f * c.r && c.b > 1.2f * c.g; }
bool tyreBlack(glm::vec3 c) { return brightness(c) < 0.12f; }
bool glassDark(glm::vec3 c) { return brightness(c) < 0.3f && c.b > c.r; }

// The garage's turntable shows the first vehicle, the red hatchback, standing on its dark tyres; the next one is
// the blue saloon in its place.
TEST(ScenePicturesGarage, TheTurntableShowsEachVehicleInItsPaintOnItsWheels) {
  TempFolder folder;
  const std::string first = (folder.path() / "first.png").string(), next = (folder.path() / "next.png").string();
  play(folder, "wait 0.5\nscreenshot " + first + "\npress Canvas/Next\nwait 0.5\nscreenshot " + next + "\nquit\n",
       "VehicleSelection");

  const PngProbe hatchback(first);
  const glm::ivec2 carMin{520, 280}, carMax{780, 450};  // where the showcase stands in the garage's view
  EXPECT_GT(share(hatchback, carMin, carMax, paintRed), 0.15f);
  EXPECT_GT(share(hatchback, carMin, carMax, tyreBlack), 0.01f);  // the tyres under it
  EXPECT_LT(share(hatchback, carMin, carMax, paintBlue), 0.01f);
  EXPECT_GT(hatchback.spread(carMin, carMax), 0.08f);  // glass, lamps and trim on the body, not one flat colour
  // Left and right of it, the floor and the backdrop, not the paint; the backdrop is graded, not the clear colour.
  EXPECT_LT(share(hatchback, {200, 300}, {360, 450}, paintRed), 0.01f);
  EXPECT_LT(share(hatchback, {920, 300}, {1080, 450}, paintRed), 0.01f);
  EXPECT_GT(brightness(hatchback.mean({900, 250}, {1000, 260})),
            brightness(hatchback.mean({900, 10}, {1000, 20})) + 0.1f);

  const PngProbe saloon(next);
  EXPECT_GT(share(saloon, carMin, carMax, paintBlue), 0.15f);
  EXPECT_LT(share(saloon, carMin, carMax, paintRed), 0.01f);
  EXPECT_GT(share(saloon, carMin, carMax, tyreBlack), 0.01f);
}

// The main menu stands the chosen vehicle on a turning stand beside the buttons: the red hatchback at first, on its
// dark tyres, with the buttons' column to its left; the blue saloon once the saloon is chosen.
TEST(ScenePicturesMenu, TheMainMenuShowsTheChosenVehicleBesideTheButtons) {
  TempFolder folder;
  const std::string first = (folder.path() / "first.png").string(), saloon = (folder.path() / "saloon.png").string();
  play(folder, "press Consent/PrivacyPanel/Accept\nwait 0.5\npress DailyReward/Panel/Close\nwait 1\nscreenshot " +
                   first +
                   "\nset state activeCharacter 2\nload MainMenu\nwait 0.5\npress DailyReward/Panel/Close\nwait "
                   "0.5\nscreenshot " +
                   saloon + "\nquit\n");

  const PngProbe hatchback(first);
  ASSERT_EQ(hatchback.size(), glm::ivec2(1280, 720));
  const glm::ivec2 carMin{700, 300}, carMax{940, 400};  // where the stand holds the car, right of the buttons
  EXPECT_GT(share(hatchback, carMin, carMax, paintRed), 0.15f);
  EXPECT_GT(share(hatchback, {640, 360}, {1040, 460}, tyreBlack), 0.01f);
  EXPECT_GT(hatchback.spread(carMin, carMax), 0.08f);  // glass, lamps and trim, not one flat colour
  // The stand in front of the car is not paint, and the sky above it is lighter at the horizon than at the top.
  EXPECT_LT(share(hatchback, {480, 500}, {700, 580}, paintRed), 0.01f);
  EXPECT_GT(brightness(hatchback.mean({1000, 235}, {1100, 245})),
            brightness(hatchback.mean({1000, 10}, {1100, 20})) + 0.1f);
  // Right of the car the ground runs into the haze of the horizon without a line where it ends: from the sky
  // down to the asphalt, no row is much darker than the one above it, while the whole way down darkens clearly.
  float steepest = 0.f;
  for (int y = 200; y < 330; ++y) {
    steepest = std::max(steepest, brightness(hatchback.mean({1100, y}, {1200, y + 1})) -
                                      brightness(hatchback.mean({1100, y + 1}, {1200, y + 2})));
  }
  EXPECT_LT(steepest, 0.05f);
  EXPECT_GT(brightness(hatchback.mean({1100, 200}, {1200, 201})),
            brightness(hatchback.mean({1100, 329}, {1200, 330})) + 0.2f);

  const PngProbe blue(saloon);
  // Its dark windows pass for blue too, so the paint shows as the larger share.
  EXPECT_GT(share(blue, carMin, carMax, paintBlue), 0.4f);
  EXPECT_LT(share(blue, carMin, carMax, paintRed), 0.01f);
}

// Mode 1, level 1 as it opens: the player's red hatchback in the middle of the view behind the driving display,
// the car park round it, and a sky that grades from the zenith to the horizon.
TEST(ScenePicturesLevel, AParkingLevelShowsThePlayersCarUnderAGradedSky) {
  TempFolder folder;
  std::ifstream walk(std::filesystem::path(CURBSIDE_WINDOW_TEST_DATA) / "walk_to_level.scn");
  std::string text((std::istreambuf_iterator<char>(walk)), std::istreambuf_iterator<char>());
  const std::string driving = (folder.path() / "driving.png").string();
  text = text.substr(0, text.find("screenshot $DRIVING")) +
         "press DrivingDisplay/TutorialDialog/Ok\nwait 0.3\nscreenshot " + driving + "\nquit\n";
  text.replace(text.find("$MENU"), 5, (folder.path() / "menu.png").string());
  play(folder, text);

  const PngProbe png(driving);
  ASSERT_EQ(png.size(), glm::ivec2(1280, 720));
  // The chase camera's car: red roof and tail under the dark rear window, between the cones.
  EXPECT_GT(share(png, {560, 285}, {720, 435}, paintRed), 0.15f);
  EXPECT_GT(share(png, {560, 285}, {720, 435}, glassDark), 0.3f);
  EXPECT_LT(share(png, {300, 380}, {460, 430}, paintRed), 0.01f);
  // The sky between the display's buttons: blue, lighter toward the horizon, graded rather than one fill.
  const glm::vec3 high = png.mean({1090, 4}, {1170, 12}), low = png.mean({1090, 180}, {1170, 188});
  EXPECT_GT(high.b, high.r);
  EXPECT_GT(brightness(low), brightness(high) + 0.04f);
  // The ground below the horizon is textured asphalt with painted lines, not one colour.
  EXPECT_GT(png.spread({400, 230}, {880, 280}), 0.02f);
  // The car park's paint: the aisle's dashed centre line runs under the camera behind the car, white on asphalt
  // that is dark on either side of it; the bays' lines to the right, where the lot's parked cars stand.
  const auto paintWhite = [](glm::vec3 c) { return brightness(c) > 0.75f; };
  EXPECT_GT(share(png, {634, 595}, {646, 660}, paintWhite), 0.8f);
  EXPECT_LT(share(png, {560, 595}, {610, 660}, paintWhite), 0.02f);
  EXPECT_LT(share(png, {670, 595}, {720, 660}, paintWhite), 0.02f);
  EXPECT_GT(share(png, {1040, 285}, {1120, 305}, paintWhite), 0.04f);
  EXPECT_LT(share(png, {1040, 310}, {1120, 330}, paintWhite), 0.02f);
}

}  // namespace
}  // namespace curbside::test
