/*
 * Exercises the level selection from the lock icons of its grids to the scene changes it starts.
 * The active mode, set before the scene loads, decides which of three grids is shown and which
 * preference entry holds its highest open level. Choosing an open level stores it and loads the
 * vehicle selection after three seconds with an ad shown meanwhile, whereas the side buttons
 * change scene at once and without ads.
 */
#include "game/frontend/level_selection.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_test_scenes.h"

namespace curbside::game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelSelectionTest : public FrontendFixture {
 protected:
  void openFor(int mode) {
    // The mode has to be in place before the load, because the screen picks its grid on opening.
    state().activeMode = mode;
    loadScene("LevelSelection", levelSelectionScene());
    frames(1);
    // Drops the ad calls made while the screen opened, so the tests see only those caused by their
    // own actions.
    ads->calls.clear();
  }
  LevelSelection& levels() { return component<LevelSelection>("Levels"); }
  std::string level(int mode, int number) { return "Grid" + std::to_string(mode) + "/Level" + std::to_string(number); }
  // Only meaningful for the mode that is open: in a hidden grid every lock counts as inactive
  // because its parent is, and would look unlocked.
  bool isOpenOnScreen(int mode, int number) {
    const bool lockHidden = !active(level(mode, number) + "/Lock");
    const bool interactable = component<Button>(level(mode, number)).interactable;
    EXPECT_EQ(lockHidden, interactable) << level(mode, number) << ": lock and button disagree";
    return lockHidden && interactable;
  }
};

// A stored unlock value and what the grid should make of it: `levels` is the size of the grid and
// `open` the number of levels that can be played.
struct GridCase {
  int mode;
  std::optional<int> stored;  // under the mode's unlock key; missing when empty
  int levels;
  int open;
};

class LevelGridTest : public LevelSelectionTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(LevelGridTest, OpensEveryLevelUpToTheStoredOne) {
  const GridCase& grid = GetParam();
  if (grid.stored) preferences().setInt(*unlockKeyForMode(grid.mode), *grid.stored);
  openFor(grid.mode);
  for (int mode = 1; mode <= 3; ++mode) {
    EXPECT_EQ(active("Grid" + std::to_string(mode)), mode == grid.mode) << "grid " << mode;
  }
  for (int number = 1; number <= grid.levels; ++number) {
    EXPECT_EQ(isOpenOnScreen(grid.mode, number), number <= grid.open) << "level " << number;
  }
}

// A missing entry opens level 1 only. Mode 3 with 25 stored has just ten levels, so all ten are
// open and the surplus has no effect.
INSTANTIATE_TEST_SUITE_P(Modes, LevelGridTest,
                         ::testing::Values(GridCase{1, 3, 30, 3}, GridCase{1, std::nullopt, 30, 1},
                                           GridCase{2, std::nullopt, 10, 1}, GridCase{3, 25, 10, 10},
                                           GridCase{1, 30, 30, 30}));

TEST_F(LevelSelectionTest, FirstActivationRunsTimeAndSound) {
  engine().clock().setTimeScale(0.f);
  AudioSystem::of(engine()).setPaused(true);
  openFor(1);
  EXPECT_EQ(engine().clock().timeScale(), 1.f);
  EXPECT_FALSE(AudioSystem::of(engine()).paused());
  EXPECT_EQ(engine().app().screenOrientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(LevelSelectionTest, LockedLevelOnlyClicks) {
  preferences().setInt(GameConstants::unlockedLevels, 3);
  openFor(1);
  // The first locked level, as 3 is the highest open one.
  levels().selectLevel(4);
  EXPECT_TRUE(component<AudioSource>("Click").isPlaying());
  EXPECT_EQ(state().activeLevel, 1);
  EXPECT_FALSE(active("Loading"));
  // Runs past the three seconds after which an open level would start its load, so a delayed load
  // or ad would show up here.
  runFor(3.5);
  EXPECT_THAT(ads->names(), IsEmpty());
  EXPECT_EQ(scene().name(), "LevelSelection");
}

TEST_F(LevelSelectionTest, OpenLevelIsStoredAtOnceAndTheVehicleSelectionLoadsAsynchronously) {
  writeScene("VehicleSelection", R"({"objects": []})");
  // This entry belongs to mode 3, which makes level 2 the highest open one there.
  preferences().setInt(GameConstants::unlockedLevels2, 2);
  openFor(3);
  levels().selectLevel(2);
  EXPECT_EQ(state().activeLevel, 2);
  EXPECT_TRUE(active("Loading"));
  runFor(3.0);
  // Stops the test here if no load has started, since the next line dereferences it.
  ASSERT_TRUE(levels().async) << "the load has started at 3 s";
  EXPECT_EQ(levels().async->sceneName(), "VehicleSelection");
  EXPECT_THAT(ads->names(), ElementsAre("show MREC", "hide MREC"));
  frames(3);
  EXPECT_EQ(scene().name(), "VehicleSelection");
}

TEST_F(LevelSelectionTest, OpenTestsReadTheirOwnModesKey) {
  preferences().setInt(GameConstants::unlockedLevels, 5);
  preferences().setInt(GameConstants::unlockedLevels2, 2);
  openFor(1);
  // Despite their names, these methods return true when the level is open. Each of the three reads
  // its own entry whichever mode is active: here 5 levels, a missing entry and 2 levels.
  EXPECT_TRUE(levels().checkIfLocked(5));
  EXPECT_FALSE(levels().checkIfLocked(6));
  EXPECT_TRUE(levels().checkIfLocked1(1)) << "a missing entry opens level 1";
  EXPECT_FALSE(levels().checkIfLocked1(2));
  EXPECT_TRUE(levels().checkIfLocked2(2));
  EXPECT_FALSE(levels().checkIfLocked2(3));
}

// A side button as the member function it calls, paired with the scene it must lead to.
struct SideCase {
  void (LevelSelection::*operation)();
  const char* scene;
};

class LevelSideButtonTest : public LevelSelectionTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(LevelSideButtonTest, ChangesSceneAtOnceWithoutAds) {
  writeScene(GetParam().scene, R"({"objects": []})");
  openFor(1);
  (levels().*GetParam().operation)();
  // Checked before the next frame, because the scene that replaces this one is empty and has no
  // Click object.
  EXPECT_TRUE(component<AudioSource>("Click").isPlaying());
  frames(1);
  EXPECT_EQ(scene().name(), GetParam().scene);
  EXPECT_THAT(ads->names(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelSideButtonTest,
                         ::testing::Values(SideCase{&LevelSelection::toGamePlay, "GamePlay"},
                                           SideCase{&LevelSelection::toCharacterSelection, "CharacterSelection"},
                                           SideCase{&LevelSelection::toVehicleSelection, "VehicleSelection"},
                                           SideCase{&LevelSelection::toModeSelection, "ModeSelection"},
                                           SideCase{&LevelSelection::toMainMenu, "MainMenu"}));

}  // namespace
}  // namespace curbside::game::test
