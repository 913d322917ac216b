/*
 * Tests the manager that takes a level from start to exit: clearing the last attempt, paying and
 * unlocking on completion, offers and rewards, restarts, panels, scene changes and the report on
 * quitting. Typically a test writes stored preferences, loads a gameplay level, sends an operation
 * and reads panels, shared state and the live or saved preferences. Start-up clears the attempt's
 * fields in GameConstants, such as hitCount, while rateUsCount carries over from level to level.
 * Scene changes take effect at the end of a frame, hence the steps before a new level is read.
 */
#include "game/gameplay/game_play_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/ad_manager_fixture.h"
#include "game/services/mob_ads_network.h"
#include "gameplay_scene_fixture.h"
#include "sdk/ads/ad_service.h"
#include "sdk/ads/simulated_mediation_sdk.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game::test {
namespace {

class GamePlayManagerTest : public GameplaySceneFixture {
 protected:
  PreferencesStore& preferences() { return engine().preferences(); }
  std::string coinText() { return on<Text>("Canvas/TotalCoins").text; }
  float currency() { return preferences().getFloat(GameConstants::currency, 0.f); }
  std::string sceneName() { return scene().name(); }
  // A completion in a freshly loaded scene, as the next level of the menus would give.
  void completeFreshLevel(int level) {
    startLevel(1, level);
    gpm().LevelComplete();
  }
};

// --- Start-up.

TEST_F(GamePlayManagerTest, StartUpClearsTheAttemptShowsTheBalanceAndReportsTheStart) {
  // Created in the persistent scene so that it survives the load of the level, whose start-up must
  // turn it down from 0.8 to silence.
  SceneObject& music = engine().scenes().persistent().createObject("MenuMusic");
  music.setTag("Music");
  music.addComponent<AudioSource>().setVolume(0.8f);
  // 1234.6 is shown as 1235, so the text is rounded rather than cut off.
  preferences().setFloat(GameConstants::currency, 1234.6f);
  GameConstants& state = GameConstants::get();
  // Each value starts out different from what a new level needs, as an earlier attempt could leave
  // it; otherwise the checks below would pass without any reset.
  state.isLevelComplete = state.retryCheck = state.firstObjectiveCleared = true;
  state.hitCount = 2;
  state.stopPoints = 3;
  engine().clock().setTimeScale(0.f);
  AudioSystem::of(engine()).setPaused(true);

  startLevel(2, 5);

  EXPECT_FLOAT_EQ(music.getComponent<AudioSource>()->volume(), 0.f);
  EXPECT_EQ(coinText(), "1235");
  EXPECT_FALSE(state.isLevelComplete);
  EXPECT_FALSE(state.retryCheck);
  EXPECT_FALSE(state.firstObjectiveCleared);
  EXPECT_EQ(state.hitCount, 0);
  EXPECT_EQ(state.stopPoints, 0);
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 1.f);
  EXPECT_FALSE(AudioSystem::of(engine()).paused());
  EXPECT_EQ(vehicle::VehicleSystem::of(engine()).controlScheme(), vehicle::ControlScheme::TouchButtons);
  EXPECT_EQ(on<Image>("Canvas/ChangeControls").sprite, "steering_wheel_icon");
  EXPECT_TRUE(active("Panels/LevelComplete/Next"));
  EXPECT_TRUE(active("Panels/LevelComplete/Skip"));
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"level_start", "level_begin"}));
  EXPECT_EQ(lastLevelOf("level_start"), 5);
}

TEST_F(GamePlayManagerTest, CoinBalanceRoundsHalvesToEven) {
  // Halves go to the even neighbour: 2.5 gives 2, where rounding up would give 3.
  preferences().setFloat(GameConstants::currency, 2.5f);
  startLevel(1, 2);
  EXPECT_EQ(coinText(), "2");
}

// --- Completion and unlocking.

struct CompletionCase {
  const char* name;
  int stored;   // "unlockedLevels" before the completion
  bool newest;  // the level was the newest open one: the key is raised and saved
};

class GamePlayManagerCompletionTest : public GamePlayManagerTest,
                                      public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(GamePlayManagerCompletionTest, Level7Pays700AdvancesAndUnlocksOnlyTheNewestLevel) {
  const CompletionCase& c = GetParam();
  // With level 7 played, a stored 7 or 3 is raised to 8 while a stored 10 is kept, so replaying an
  // old level does not take unlocked ones away.
  preferences().setInt(GameConstants::unlockedLevels, c.stored);
  startLevel(1, 7);

  gpm().LevelComplete();

  const GameConstants& state = GameConstants::get();
  EXPECT_TRUE(active("Panels/LevelComplete"));
  EXPECT_TRUE(state.isLevelComplete);
  EXPECT_FLOAT_EQ(currency(), 700.f);
  EXPECT_EQ(coinText(), "Reward : 700 Coins");
  // The active level moves on at completion, so from here it names the level to come; the event
  // checked below must still report the completed level 7.
  EXPECT_EQ(state.activeLevel, 8);
  EXPECT_EQ(preferences().getInt(GameConstants::unlockedLevels), c.newest ? 8 : c.stored);
  EXPECT_EQ(engine().log().contains("temp: 8"), c.newest);
  EXPECT_TRUE(engine().log().contains("Level Complete"));
  EXPECT_EQ(lastLevelOf("level_complete"), 7);

  // Saved with the completion, a replayed level's reward too: nothing paid waits in memory for a later save.
  PreferencesStore saved = savedPreferences();
  // The fallback of -1 tells a missing key from a stored value.
  EXPECT_EQ(saved.getInt(GameConstants::unlockedLevels, -1), c.newest ? 8 : c.stored);
  EXPECT_FLOAT_EQ(saved.getFloat(GameConstants::currency, -1.f), 700.f);
}

INSTANTIATE_TEST_SUITE_P(Unlock, GamePlayManagerCompletionTest,
                         ::testing::Values(CompletionCase{"NewestLevel", 7, true},
                                           CompletionCase{"NewerThanStored", 3, true},
                                           CompletionCase{"AlreadyUnlocked", 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayManagerTest, NextLevelOfAnotherModeRaisesThatModesKey) {
  // Mode 2 has its own key: level 4 raises unlockedLevels1 from 4 to 5 and must not create the key
  // of mode 1.
  preferences().setInt(GameConstants::unlockedLevels1, 4);
  startLevel(2, 4);
  gpm().nextLevel();
  EXPECT_EQ(GameConstants::get().activeLevel, 5);
  EXPECT_EQ(preferences().getInt(GameConstants::unlockedLevels1), 5);
  EXPECT_FALSE(preferences().hasKey(GameConstants::unlockedLevels));
}

// --- Rating and double-reward offers.

struct RatingCase {
  const char* name;
  bool rated;
};

class GamePlayManagerRatingTest : public GamePlayManagerTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(GamePlayManagerRatingTest, EveryThirdCompletionOffersTheRatingUntilRated) {
  if (GetParam().rated) preferences().setInt(GameConstants::rateUs, 1);
  struct Offer {
    bool doubleReward;
    bool rating;
    int count;
  };
  const bool rated = GetParam().rated;
  // The third completion sets the count back to 0 instead of leaving it at 3. That time no double
  // reward is offered, and a player who has already rated sees neither panel; the fourth
  // completion starts the cycle again at 1.
  const Offer expected[] = {{true, false, 1}, {true, false, 2}, {false, !rated, 0}, {true, false, 1}};
  for (int completion = 0; completion < 4; ++completion) {
    completeFreshLevel(completion + 1);
    SCOPED_TRACE("completion " + std::to_string(completion + 1));
    EXPECT_EQ(active("Panels/DoubleReward"), expected[completion].doubleReward);
    EXPECT_EQ(active("Panels/RateUs"), expected[completion].rating);
    EXPECT_EQ(GameConstants::get().rateUsCount, expected[completion].count);
  }
}

INSTANTIATE_TEST_SUITE_P(Cycle, GamePlayManagerRatingTest,
                         ::testing::Values(RatingCase{"NotRated", false}, RatingCase{"AlreadyRated", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayManagerTest, RateUsOpensTheStorePageRemembersAndSwapsToTheDoubleReward) {
  GameConstants::get().rateUsLink = "market://details?id=com.example.curbside";
  // Two completions are already counted, so the next one is the third and offers the rating. The
  // count must survive the level load for this to work.
  GameConstants::get().rateUsCount = 2;
  completeFreshLevel(4);
  ASSERT_TRUE(active("Panels/RateUs"));

  press("RateUs");

  EXPECT_EQ(engine().openedAddresses(), (std::vector<std::string>{"market://details?id=com.example.curbside"}));
  // Checked in the saved preferences, so the rating is known to be written at once and not merely
  // held in memory.
  EXPECT_EQ(savedPreferences().getInt(GameConstants::rateUs), 1);
  EXPECT_FALSE(active("Panels/RateUs"));
  EXPECT_TRUE(active("Panels/DoubleReward"));
  EXPECT_TRUE(on<AudioSource>("Sounds/Click").isPlaying());
}

// --- Rewards.

TEST_F(GamePlayManagerTest, DoubleRewardAddsTheLevelsCoinsAgainAndSaves) {
  completeFreshLevel(7);
  // The value 2 selects the double reward. Completion has already moved activeLevel to 8, but the
  // level paid again is 7: 700 + 700 gives 1400, where paying for the new level would give 1500.
  GameConstants::get().activeReward = 2;
  gpm().testReward();
  EXPECT_FLOAT_EQ(currency(), 1400.f);
  EXPECT_FLOAT_EQ(savedPreferences().getFloat(GameConstants::currency), 1400.f);
  EXPECT_EQ(coinText(), "Reward : 1400 Coins");
  EXPECT_FALSE(active("Panels/DoubleReward"));
  EXPECT_TRUE(active("Panels/GetRewarded"));
}

TEST_F(GamePlayManagerTest, SkipRewardLoadsTheFollowingLevelWithoutAnInterstitial) {
  preferences().setInt(GameConstants::unlockedLevels, 5);
  startLevel(1, 5);
  // The value 1 skips the level: the stored key goes from 5 to 6 without a completion, and level 6
  // is loaded.
  GameConstants::get().activeReward = 1;
  gpm().testReward();
  EXPECT_TRUE(active("Panels/Loading"));
  EXPECT_EQ(savedPreferences().getInt(GameConstants::unlockedLevels), 6);
  step(1, kStep);  // the scene changes at the end of the frame; the next frame starts it
  step(1, kStep);
  EXPECT_EQ(GameConstants::get().activeLevel, 6);
  EXPECT_FALSE(active("Panels/Loading")) << "a fresh scene";
  EXPECT_TRUE(active("Slots/M1L6"));
}

TEST_F(GamePlayManagerTest, OtherRewardValuesAndAFailedAdChangeNothing) {
  completeFreshLevel(7);
  // The value 3 matches no reward, so the coins stay at the 700 paid by the completion and the
  // offer remains open. The failure call after it must not change that either.
  GameConstants::get().activeReward = 3;
  gpm().testReward();
  gpm().failure();
  EXPECT_FLOAT_EQ(currency(), 700.f);
  EXPECT_TRUE(active("Panels/DoubleReward"));
  EXPECT_EQ(GameConstants::get().activeLevel, 8);
}

TEST_F(GamePlayManagerTest, RewardedRequestWithoutAnAdManagerOnlyRemembersTheReward) {
  completeFreshLevel(7);
  // The chosen reward is kept even though no ad can run, while coins and offer stay as they were.
  press("showConsoliRewardedAd", Argument{2});
  EXPECT_EQ(GameConstants::get().activeReward, 2);
  EXPECT_FLOAT_EQ(currency(), 700.f);
  EXPECT_TRUE(active("Panels/DoubleReward"));
}

TEST_F(GamePlayManagerTest, HintPanelWritesItsKeyOnlyOnce) {
  startLevel(1, 2);
  press("showMrec");
  EXPECT_EQ(preferences().getInt(GameConstants::hintPanel), 1);
  // A value other than 1 reveals whether the second operation writes: 5 must stay, since the key
  // already exists. Both operations share this key.
  preferences().setInt(GameConstants::hintPanel, 5);
  press("rewardedCoins");
  EXPECT_EQ(preferences().getInt(GameConstants::hintPanel), 5);
  EXPECT_FALSE(savedPreferences().hasKey(GameConstants::hintPanel)) << "not saved";
}

// A live ad manager on the desktop stand-in of the ad service, its first ads loaded, before the gameplay scene.
class GamePlayManagerRewardedAdTest : public GamePlayManagerTest {
 protected:
  // The configuration is written and the simulated service installed before the manager's scene
  // loads, so that both are in place when the manager initialises.
  GamePlayManagerRewardedAdTest() {
    folder().write("assets/config/ads.json", "{\"MediationSdkKey\": \"" + kSdkKey + "\", \"BannerAdUnitId\": \"" +
                                                 kBannerUnit + "\", \"InterstitialAdUnitId\": \"" + kInterstitialUnit +
                                                 "\", \"RewardedAdUnitId\": \"" + kRewardedUnit +
                                                 "\", \"RewardedInterstitialAdUnitId\": \"" + kRewardedUnit +
                                                 "\", \"MRecAdUnitId\": \"" + kMRecUnit + "\"}");
    auto backend = sdk::AdService::simulatedBackend(engine(), {.startLatencySeconds = 0.5, .loadLatencySeconds = 1.0});
    // Taken before the move below, which hands the backend over. The pointer is borrowed, and the
    // tests use it to finish or close the ad on screen.
    ads = backend.get();
    sdk::AdService::install(engine(), std::move(backend));
    loadScene("Ads", R"({"objects": [{"name": "AdsManager", "components": [{"type": "MobAdsNetwork"}]}]})");
    MobAdsNetwork::instance->InitializeAds();
    // 0.5 s to start and 1.0 s to load make 1.5 s, so 2 s leaves an ad ready for the first
    // request.
    run(2.0, kStep);
  }
  sdk::SimulatedMediationSdk* ads = nullptr;
};

TEST_F(GamePlayManagerRewardedAdTest, AWatchedAdDoublesTheCoinsAndAClosedOneChangesNothing) {
  completeFreshLevel(7);

  press("showConsoliRewardedAd", Argument{2});
  ASSERT_TRUE(ads->testAd());
  // Closed before it finished, the ad must pay nothing. A frame runs before the coins are read, so
  // a payment arriving with it would be noticed.
  ads->closeTestAd();
  step(1, kStep);
  EXPECT_FLOAT_EQ(currency(), 700.f);
  EXPECT_TRUE(active("Panels/DoubleReward")) << "the offer can be tried again";

  run(1.5, kStep);  // the next rewarded ad loads
  press("showConsoliRewardedAd", Argument{2});
  ASSERT_TRUE(ads->testAd());
  ads->finishTestAd();
  step(1, kStep);
  EXPECT_FLOAT_EQ(currency(), 1400.f);
  EXPECT_EQ(coinText(), "Reward : 1400 Coins");
  EXPECT_TRUE(active("Panels/GetRewarded"));
}

// --- Restart and the last level of a mode.

struct RestartCase {
  const char* name;
  bool complete;
  const char* operation;
  int replayed;  // the level built after the restart
};

class GamePlayManagerRestartTest : public GamePlayManagerTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(GamePlayManagerRestartTest, ReloadsTheSceneWithTheRightLevel) {
  const RestartCase& c = GetParam();
  // Level 7 is the newest open level, so completing it moves activeLevel to 8. restartGame then
  // has to go back to 7 to replay it, while restartGameWithAd goes on with 8; without a completion
  // both replay 7.
  preferences().setInt(GameConstants::unlockedLevels, 7);
  startLevel(1, 7);
  if (c.complete) gpm().LevelComplete();
  // Stopped as behind a panel: the restart must set time running again before the new scene is
  // stepped.
  engine().clock().setTimeScale(0.f);

  press(c.operation);

  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 1.f);
  step(2, kStep);
  EXPECT_EQ(GameConstants::get().activeLevel, c.replayed);
  EXPECT_TRUE(active("Slots/M1L" + std::to_string(c.replayed)));
  EXPECT_FALSE(GameConstants::get().isLevelComplete) << "a new attempt";
  EXPECT_EQ(lastLevelOf("level_start"), c.replayed);
}

INSTANTIATE_TEST_SUITE_P(Ways, GamePlayManagerRestartTest,
                         ::testing::Values(RestartCase{"FromTheCompletionPanel", true, "restartGame", 7},
                                           RestartCase{"DuringPlay", false, "restartGame", 7},
                                           RestartCase{"WithAdAfterCompletion", true, "restartGameWithAd", 8},
                                           RestartCase{"WithAdDuringPlay", false, "restartGameWithAd", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LastLevelCase {
  const char* name;
  int mode;
  int level;
  bool last;
};

class GamePlayManagerLastLevelTest : public GamePlayManagerTest, public ::testing::WithParamInterface<LastLevelCase> {};

TEST_P(GamePlayManagerLastLevelTest, HidesNextAndSkipOnlyOnTheLastLevelOfTheMode) {
  startLevel(GetParam().mode, GetParam().level);
  EXPECT_EQ(active("Panels/LevelComplete/Next"), !GetParam().last);
  EXPECT_EQ(active("Panels/LevelComplete/Skip"), !GetParam().last);
}

// The last level is 30 in mode 1 and 10 in modes 2 and 3; nothing follows it, so both buttons are
// hidden. The rows for 29 and 9 check that the limit does not apply one level too early.
INSTANTIATE_TEST_SUITE_P(Modes, GamePlayManagerLastLevelTest,
                         ::testing::Values(LastLevelCase{"Parking30", 1, 30, true},
                                           LastLevelCase{"School10", 2, 10, true}, LastLevelCase{"City10", 3, 10, true},
                                           LastLevelCase{"Parking29", 1, 29, false},
                                           LastLevelCase{"School9", 2, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the last level the stored key runs past the mode, but a load of the scene plays the last level again
// rather than an empty scene.
struct PastLastCase {
  const char* name;
  int mode;
  int level;
  const char* operation;
};

class GamePlayManagerPastLastTest : public GamePlayManagerTest, public ::testing::WithParamInterface<PastLastCase> {};

TEST_P(GamePlayManagerPastLastTest, LoadingAfterTheLastLevelPlaysItAgain) {
  const PastLastCase& c = GetParam();
  // Each mode unlocks under its own key, so the modes in the table must be ones that have a key.
  const std::string key(*unlockKeyForMode(c.mode));
  preferences().setInt(key, c.level);
  startLevel(c.mode, c.level);
  gpm().LevelComplete();
  EXPECT_EQ(savedPreferences().getInt(key), c.level + 1) << "the store still records the level past the last";

  press(c.operation);
  step(2, kStep);

  // Completing level 30 stores 31, and the scene load must bring the active level back to 30. The
  // slot check shows that the level was really built.
  EXPECT_EQ(GameConstants::get().activeLevel, c.level);
  EXPECT_TRUE(active("Slots/M" + std::to_string(c.mode) + "L" + std::to_string(c.level)));
}

INSTANTIATE_TEST_SUITE_P(Exits, GamePlayManagerPastLastTest,
                         ::testing::Values(PastLastCase{"Parking30WithAd", 1, 30, "restartGameWithAd"},
                                           PastLastCase{"School10Continue", 2, 10, "continueBtn"},
                                           PastLastCase{"City10ContinueWithoutAd", 3, 10, "continueBtn1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayManagerTest, ContinueLoadsTheFollowingLevel) {
  preferences().setInt(GameConstants::unlockedLevels, 7);
  completeFreshLevel(7);
  press("continueBtn");
  EXPECT_TRUE(active("Panels/Loading"));
  step(2, kStep);
  EXPECT_TRUE(active("Slots/M1L8"));
  EXPECT_EQ(lastLevelOf("level_start"), 8);
}

// --- Failure and panels.

TEST_F(GamePlayManagerTest, GameOverStopsTimeBehindTheFailurePanelAndReportsTheLevel) {
  startLevel(3, 4);
  gpm().GameOver();
  EXPECT_TRUE(active("Panels/LevelFail"));
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 0.f);
  EXPECT_EQ(lastLevelOf("level_fail"), 4);

  // The confirm panel takes the place of the failure panel and gives it back when switched off, so
  // the player does not see both at once.
  press("toggleConfirmPanel", Argument{true});
  EXPECT_FALSE(active("Panels/LevelFail"));
  EXPECT_TRUE(active("Panels/Confirm"));
  press("toggleConfirmPanel", Argument{false});
  EXPECT_TRUE(active("Panels/LevelFail"));
  EXPECT_FALSE(active("Panels/Confirm"));
}

TEST_F(GamePlayManagerTest, ClosingTheCompletionPanelRestartsTime) {
  startLevel(1, 3);
  press("toggleComplatePanel", Argument{true});
  EXPECT_TRUE(active("Panels/LevelComplete"));
  // Stopped by hand so that the 1 read below must come from closing the panel.
  engine().clock().setTimeScale(0.f);
  press("toggleComplatePanel", Argument{false});
  EXPECT_FALSE(active("Panels/LevelComplete"));
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 1.f);
}

// --- Exits.

TEST_F(GamePlayManagerTest, MainMenuComesThreeSecondsAfterTheTapEvenFromAPause) {
  startLevel(1, 3);
  // The pause sets the time scale to 0, and a three-second wait in game time would then never end,
  // so the exit has to set it back to 1.
  press("pauseGame");
  press("toMainMenu");
  EXPECT_TRUE(active("Panels/Loading"));
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 1.f);
  run(2.9, kStep);
  EXPECT_EQ(sceneName(), "GamePlay");
  run(0.2, kStep);
  EXPECT_EQ(sceneName(), "MainMenu");
}

struct ExitCase {
  const char* operation;
  const char* scene;
  // whether the exit plays the click sound
  bool click;
};

class GamePlayManagerExitTest : public GamePlayManagerTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(GamePlayManagerExitTest, ChangesSceneAtTheEndOfTheFrame) {
  startLevel(1, 3);
  press(GetParam().operation);
  // Read before the step, while the old scene and its sound still exist.
  EXPECT_EQ(on<AudioSource>("Sounds/Click").isPlaying(), GetParam().click);
  step(1, kStep);
  EXPECT_EQ(sceneName(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GamePlayManagerExitTest,
                         ::testing::Values(ExitCase{"gotoLevelSelection", "LevelSelection", true},
                                           ExitCase{"gotoVehicleSelection", "VehicleSelection", true},
                                           ExitCase{"toVehicleSelection", "CharacterSelection", false},
                                           ExitCase{"changeScene", "MainMenu", false}),
                         [](const auto& info) { return std::string(info.param.operation); });

// --- Play time and quitting.

struct BucketCase {
  double minutes;
  const char* bucket;
};

TEST(GamePlayManagerPlayTime, FirstThresholdExceededNamesTheBucket) {
  // A threshold must be exceeded, not just reached: 1.0 still counts as more than zero, and 5.0 as
  // more than four. Zero and negative times give an empty name, while 5.01 and 90 share the top
  // bucket.
  const BucketCase cases[] = {{0.0, ""},
                              {-1.0, ""},
                              {0.01, "MinutesPlayed:GreaterThanZero"},
                              {1.0, "MinutesPlayed:GreaterThanZero"},
                              {1.5, "MinutesPlayed:GreaterThanOne"},
                              {2.5, "MinutesPlayed:GreaterThanTwo"},
                              {3.2, "MinutesPlayed:GreaterThanThree"},
                              {5.0, "MinutesPlayed:GreaterThanFour"},
                              {5.01, "MinutesPlayed:GreaterThanFive"},
                              {90.0, "MinutesPlayed:GreaterThanFive"}};
  for (const BucketCase& c : cases) EXPECT_EQ(GamePlayManager::playTimeBucket(c.minutes), c.bucket) << c.minutes;
}

TEST_F(GamePlayManagerTest, QuittingReportsGameTimeSavesAndSaysGoodbye) {
  preferences().setInt(GameConstants::unlockedLevels, 20);
  startLevel(1, 3);       // one frame of 0.02 s
  gpm().LevelComplete();  // 300 coins, not saved: the level was not the newest
  // 0.02 + 0.08 + 1499 times 0.1 gives 150 s, or 2.5 minutes: more than two but not more than
  // three.
  step(1, 0.08);
  step(1499, 0.1);     // 150 s of play in all
  press("pauseGame");  // a minute paused is not play
  // 60 s more on a stopped clock; if counted, the total would be 3.5 minutes and the bucket
  // GreaterThanThree.
  step(600, 0.1);

  engine().quit();

  EXPECT_TRUE(engine().log().contains("min: 2.5"));
  const auto events = recordedEvents();
  // Guards the size() - 2 below, which would wrap round on an unsigned size with fewer than two
  // events.
  ASSERT_GE(events.size(), 2u);
  // The play-time event comes just before the exit event, which must be the last.
  EXPECT_EQ(events[events.size() - 2].dump(),
            R"({"name":"GamePlay","parameters":[{"name":"MinutesPlayed:GreaterThanTwo","value":1.0}]})");
  EXPECT_EQ(events.back().dump(), R"({"name":"GameExitted","parameters":[{"name":"GamePlay","value":1.0}]})");
  EXPECT_FLOAT_EQ(savedPreferences().getFloat(GameConstants::currency), 300.f);
}

}  // namespace
}  // namespace curbside::game::test
