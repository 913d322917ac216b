/*
 * Runs the main menu from its first activation to the ways out of it. Opening the menu resets
 * music, time, sound and screen and fills in missing preferences without touching existing ones;
 * after that the coin label follows the balance and the back key can raise the exit panel. The
 * remaining tests press the buttons: quitting saves the preferences, side buttons show an
 * interstitial and then change scene, and store buttons open the addresses held in the game state.
 */
#include "game/frontend/main_menu.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_test_scenes.h"

namespace curbside::game::test {
namespace {

using ::testing::ElementsAre;

class MainMenuTest : public FrontendFixture {
 protected:
  void SetUp() override {
    FrontendFixture::SetUp();
    // Written before any test opens the menu, so the template is already there when the scene
    // loads.
    writeTemplate("Analytics", kAnalyticsTemplate);
  }
  void openMenu() {
    loadScene("MainMenu", mainMenuScene());
    frames(1);
  }
  MainMenu& menu() { return component<MainMenu>("Menu"); }
};

TEST_F(MainMenuTest, FirstActivationPreparesMusicTimeSoundAndScreen) {
  engine().clock().setTimeScale(0.f);
  AudioSystem::of(engine()).setPaused(true);
  openMenu();
  EXPECT_FLOAT_EQ(component<AudioSource>("Services/Music").volume(), 0.8f);
  EXPECT_EQ(engine().clock().timeScale(), 1.f);
  EXPECT_FALSE(AudioSystem::of(engine()).paused());
  EXPECT_EQ(engine().app().screenOrientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(engine().app().sleepTimeout(), AppServices::kNeverSleep);
}

TEST_F(MainMenuTest, FirstRunWritesTheDefaultsWithoutSaving) {
  openMenu();
  for (auto key : {GameConstants::unlockedLevels, GameConstants::unlockedLevels1, GameConstants::unlockedLevels2}) {
    EXPECT_TRUE(preferences().hasKey(key)) << key;
    // The fallback of -1 differs from the default of 1, so a missing entry could not pass for a
    // written one.
    EXPECT_EQ(preferences().getInt(key, -1), 1) << key;
  }
  ASSERT_TRUE(preferences().hasKey(GameConstants::currency));
  EXPECT_EQ(preferences().getFloat(GameConstants::currency, -1.f), 0.f);
  // The defaults exist in memory only: opening the menu must not create the file.
  EXPECT_FALSE(std::filesystem::exists(engine().settings().dataDir / "preferences.json"));
}

TEST_F(MainMenuTest, ExistingEntriesAreNeverOverwritten) {
  preferences().setInt(GameConstants::unlockedLevels, 7);
  preferences().setInt(GameConstants::unlockedLevels2, 4);
  preferences().setFloat(GameConstants::currency, 3500.f);
  openMenu();
  EXPECT_EQ(preferences().getInt(GameConstants::unlockedLevels), 7);
  // The one level entry the test did not set gets its default, which shows that each entry is
  // checked on its own.
  EXPECT_EQ(preferences().getInt(GameConstants::unlockedLevels1), 1);
  EXPECT_EQ(preferences().getInt(GameConstants::unlockedLevels2), 4);
  EXPECT_EQ(preferences().getFloat(GameConstants::currency), 3500.f);
  EXPECT_EQ(text("Cash"), "3,500");
}

struct CoinLabelCase {
  float balance;
  const char* label;
};

class CoinLabelTest : public MainMenuTest, public ::testing::WithParamInterface<CoinLabelCase> {};

TEST_P(CoinLabelTest, FollowsTheBalanceEveryFrame) {
  openMenu();
  // Changed after the menu has opened, so a label written only once at the start would still show
  // the old balance.
  preferences().setFloat(GameConstants::currency, GetParam().balance);
  frames(1);
  EXPECT_EQ(text("Cash"), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Balances, CoinLabelTest,
                         ::testing::Values(CoinLabelCase{0.f, "0"}, CoinLabelCase{999.f, "999"},
                                           CoinLabelCase{3500.f, "3,500"}, CoinLabelCase{1234567.f, "1,234,567"}));

TEST_F(MainMenuTest, BackKeyOpensTheExitPanelOnlyWithoutTheConsentPanel) {
  openMenu();
  // The flag reads the other way round from its name: while it is false the consent panel is
  // showing and the back key must not open the exit panel.
  ASSERT_FALSE(state().policyPanelOn) << "a first launch shows the consent panel";
  pressBack();
  EXPECT_FALSE(active("ExitPanel"));

  state().policyPanelOn = true;
  // Press and release are done by hand here instead of through pressBack(), to look at the panel
  // between the two.
  engine().input().press(Key::Escape);
  frames(1);
  EXPECT_FALSE(active("ExitPanel")) << "the panel opens when the key is let go, not when it goes down";
  engine().input().release(Key::Escape);
  frames(1);
  EXPECT_TRUE(active("ExitPanel"));
  EXPECT_TRUE(component<AudioSource>("Click").isPlaying());
}

TEST_F(MainMenuTest, BackKeyUnderTheConsentPanelLeavesAShownExitPanelShown) {
  openMenu();
  // The back key must neither open nor close anything under the consent panel, so a panel already
  // shown has to stay.
  menu().toggleExitScreen(true);
  pressBack();
  EXPECT_TRUE(active("ExitPanel"));
}

TEST_F(MainMenuTest, ExitPanelClosesAndQuitSaves) {
  openMenu();
  menu().toggleExitScreen(true);
  menu().toggleExitScreen(false);
  EXPECT_FALSE(active("ExitPanel"));
  menu().toggleExitScreen(true);
  // The No button closes the panel just as toggleExitScreen(false) does, so the panel is opened
  // again first.
  menu().NoResumePlay();
  EXPECT_FALSE(active("ExitPanel"));

  menu().YesExit();
  EXPECT_TRUE(engine().app().quitRequested());
  // Nothing before this point asks for a save, so the file comes from quitting.
  EXPECT_TRUE(std::filesystem::exists(engine().settings().dataDir / "preferences.json")) << "an orderly quit saves";
}

// A menu button as the member function it calls, paired with the scene it must lead to.
struct SideButtonCase {
  void (MainMenu::*operation)();
  const char* scene;
};

class SideButtonTest : public MainMenuTest, public ::testing::WithParamInterface<SideButtonCase> {};

TEST_P(SideButtonTest, ChangesSceneAtTheEndOfTheFrameAfterAnInterstitial) {
  // An empty scene under the target's name gives the button something to load.
  writeScene(GetParam().scene, R"({"objects": []})");
  openMenu();
  // Forgets the ads requested while the menu opened, leaving only the interstitial that the button
  // asks for.
  ads->calls.clear();
  (menu().*GetParam().operation)();
  // The loading panel, the click and the ad are all checked before the next frame, since the
  // menu's objects are replaced when that frame ends.
  EXPECT_TRUE(active("Loading"));
  EXPECT_TRUE(component<AudioSource>("Click").isPlaying());
  EXPECT_THAT(ads->names(), ElementsAre("interstitial"));
  frames(1);
  EXPECT_EQ(scene().name(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SideButtonTest,
                         ::testing::Values(SideButtonCase{&MainMenu::toCharacterSelection, "CharacterSelection"},
                                           SideButtonCase{&MainMenu::toVestSelection, "VestSelection"},
                                           SideButtonCase{&MainMenu::toMaskSelection, "MaskSelection"},
                                           SideButtonCase{&MainMenu::toLevelSelection, "LevelSelection"}));

TEST_F(MainMenuTest, StoreButtonsOpenTheConfiguredPages) {
  state().rateUsLink = "market://details?id=com.curbside.parking";
  state().moreAppsLink = "market://search?q=pub:Curbside";
  openMenu();
  menu().RateUs();
  menu().MoreApps();
  // The addresses must arrive unchanged and in the order of the presses, one for each button.
  EXPECT_THAT(engine().openedAddresses(),
              ElementsAre("market://details?id=com.curbside.parking", "market://search?q=pub:Curbside"));
}

}  // namespace
}  // namespace curbside::game::test
