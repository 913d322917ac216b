/*
 * Checks how the mode selection screen opens its modes from stored progress, and what its taps do
 * at once. The lock cases store progress first and then load the scene, whose locks and buttons
 * all start closed. The remaining tests share a scene loaded in SetUp without stored levels and
 * call the controller directly, not through the buttons.
 */
#include "game/frontend/mode_selection.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/audio/audio_source.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_test_scenes.h"

namespace curbside::game::test {
namespace {

using ::testing::ElementsAre;

// The progress stored before the scene loads, and which modes should then be open.
struct LockCase {
  std::optional<int> mode1Level;  // "unlockedLevels", missing when empty
  std::optional<int> mode2Level;  // "unlockedLevels1"
  bool mode2Open;
  bool mode3Open;
};

class ModeLockTest : public FrontendFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ModeLockTest, OpensAModeOnlyWhenThePreviousReachedLevelTen) {
  const LockCase& params = GetParam();
  // An empty level writes no key at all, so the first case covers a player with no stored
  // progress.
  if (params.mode1Level) preferences().setInt(GameConstants::unlockedLevels, *params.mode1Level);
  if (params.mode2Level) preferences().setInt(GameConstants::unlockedLevels1, *params.mode2Level);
  loadScene("ModeSelection", modeSelectionScene());
  frames(1);
  // The hidden lock and the usable button are checked separately, since the screen must change
  // both.
  EXPECT_EQ(!active("Mode2/Lock"), params.mode2Open);
  EXPECT_EQ(component<Button>("Mode2").interactable, params.mode2Open);
  EXPECT_EQ(!active("Mode3/Lock"), params.mode3Open);
  EXPECT_EQ(component<Button>("Mode3").interactable, params.mode3Open);
}

// 9 and 10 sit on either side of the threshold. With 5 and 10, mode 3 opens while mode 2 stays
// closed: each lock looks at the mode just before it and not further back.
INSTANTIATE_TEST_SUITE_P(Progress, ModeLockTest,
                         ::testing::Values(LockCase{std::nullopt, std::nullopt, false, false},
                                           LockCase{9, std::nullopt, false, false},
                                           LockCase{10, std::nullopt, true, false}, LockCase{5, 10, false, true},
                                           LockCase{30, 10, true, true}));

class ModeSelectionTest : public FrontendFixture {
 protected:
  void SetUp() override {
    FrontendFixture::SetUp();
    loadScene("ModeSelection", modeSelectionScene());
    frames(1);
  }
  ModeSelection& modes() { return component<ModeSelection>("Modes"); }
};

TEST_F(ModeSelectionTest, FirstActivationAsksForTheBannerInLandscape) {
  EXPECT_THAT(ads->names(), ElementsAre("show banner"));
  EXPECT_EQ(engine().app().screenOrientation(), ScreenOrientation::LandscapeLeft);
}

// No frame runs after the call, so the stored mode, the overlay and the click sound must all come
// from the call itself, not from the delayed scene change.
TEST_F(ModeSelectionTest, ChosenModeIsStoredAtTheTap) {
  modes().SelectMode(3);
  EXPECT_EQ(state().activeMode, 3);
  EXPECT_TRUE(active("Loading"));
  EXPECT_TRUE(component<AudioSource>("Click").isPlaying());
}

// An empty scene is enough as the target; one frame suffices because going back has no 3 s wait.
TEST_F(ModeSelectionTest, BackButtonLoadsTheMainMenuAtOnce) {
  writeScene("MainMenu", R"({"objects": []})");
  modes().toMainMenu();
  frames(1);
  EXPECT_EQ(scene().name(), "MainMenu");
}

}  // namespace
}  // namespace curbside::game::test
