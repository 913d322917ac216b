/*
 * Tests the ad manager from scene load to shutdown. Most tests use a mocked SDK: they start the
 * manager, raise the callbacks it registered, and check the resulting SDK calls, log lines and
 * counters. The clock is stepped by hand, which makes retry waits measurable; offline retries run
 * on real time and load retries on scaled time. The last group uses a simulated SDK with short
 * latencies, so that loading, showing and closing run through whole cycles.
 */
#include "game/services/mob_ads_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/services/ad_manager_fixture.h"

namespace curbside::game::test {
namespace {

using sdk::AdError;
using sdk::AdErrorCode;
using sdk::FullScreenAdFormat;
using sdk::ViewAdFormat;
using ::testing::_;
using ::testing::Field;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;

// Shared load failure. The tests expect the name of its code, NoFill, at the end of the log line,
// not its message.
const AdError kNoFill{AdErrorCode::NoFill, "no ad"};

// --- Lifecycle.

class MobAdsNetworkLifecycleTest : public AdManagerFixture {};

TEST_F(MobAdsNetworkLifecycleTest, FirstManagerSurvivesSceneLoadsAndALaterOneRemovesItself) {
  installMock();
  MobAdsNetwork& first = loadManagerScene();
  EXPECT_EQ(MobAdsNetwork::instance.get(), &first);
  // The manager's object lives in the persistent scene, which is why the next scene load does not
  // destroy it.
  EXPECT_EQ(&first.object().scene(), &engine().scenes().persistent());

  MobAdsNetwork& duplicate = loadManagerScene();
  ASSERT_NE(&duplicate, &first);
  // Destruction is only requested at this point. The object exists until the next step, so the
  // reference can still be read here, but not after it.
  EXPECT_TRUE(duplicate.object().destroyRequested());
  EXPECT_EQ(MobAdsNetwork::instance.get(), &first);

  step();
  EXPECT_EQ(scene().find("AdsManager"), nullptr);
  EXPECT_EQ(MobAdsNetwork::instance.get(), &first);
  // Exactly one root shows that the duplicate did not move itself to the persistent scene before
  // it went.
  EXPECT_EQ(engine().scenes().persistent().roots().size(), 1u);
}

TEST_F(MobAdsNetworkLifecycleTest, DestroyedManagerLeavesInstanceEmptyAndItsSdkCallbacksAreDropped) {
  NiceMock<MockMediationSdk>& sdk = installMock();
  MobAdsNetwork& manager = runningManager(sdk);
  manager.object().destroy();
  // destroy() takes effect during the step, so `manager` must not be used from here on.
  step();
  EXPECT_FALSE(MobAdsNetwork::instance);

  // Cleared so that any line found below can only come from the late callbacks.
  engine().log().clearHistory();
  // The mock still holds the callbacks the destroyed manager registered. Calling them must have no
  // effect, as an SDK can answer a request after its manager has gone.
  sdk.events(FullScreenAdFormat::Interstitial).onLoaded(kInterstitialUnit, {});
  sdk.events(ViewAdFormat::Banner).onLoaded(kBannerUnit, {});
  EXPECT_TRUE(engine().log().history().empty());

  MobAdsNetwork& next = loadManagerScene();
  EXPECT_EQ(MobAdsNetwork::instance.get(), &next);
}

// --- Start-up.

class MobAdsNetworkStartTest : public AdManagerFixture {};

TEST_F(MobAdsNetworkStartTest, OnlineStartHandsTheKeyOverBeforeStartingAndLogsItMasked) {
  NiceMock<MockMediationSdk>& sdk = installMock();
  MobAdsNetwork& manager = loadManagerScene();
  {
    // The key has to be known before start(), and the callback in place before it, since the rest
    // of the set-up waits for that report.
    InSequence order;
    EXPECT_CALL(sdk, setSdkInitializedCallback(_));
    EXPECT_CALL(sdk, setSdkKey(kSdkKey));
    EXPECT_CALL(sdk, start());
  }
  manager.InitializeAds();
  EXPECT_TRUE(logged(kMaskedKey));
  EXPECT_FALSE(logged(kSdkKey));
  // The flag marks a pending offline retry, so a start that found the network leaves it clear.
  EXPECT_FALSE(manager.initializedCalled);
}

TEST_F(MobAdsNetworkStartTest, OfflineStartIsRetriedEveryFiveRealSecondsWithOneRetryPending) {
  NiceMock<MockMediationSdk>& sdk = installMock();
  std::vector<double> startTimes;
  // Records the real time of each start, so that both the number of starts and their moment can be
  // checked.
  ON_CALL(sdk, start()).WillByDefault([&] { startTimes.push_back(engine().clock().realTime()); });
  MobAdsNetwork& manager = loadManagerScene();
  engine().app().setInternetReachable(false);
  engine().clock().setTimeScale(0.f);  // the retry counts real time: a pause does not hold it

  manager.InitializeAds();
  // A second request while a retry is pending must not add another; the last check of this test
  // would show it as a second start.
  manager.InitializeAds();
  EXPECT_TRUE(manager.initializedCalled);

  run(12.0, kFrame);  // attempts at 5 and 10 s find no network
  EXPECT_TRUE(startTimes.empty());
  engine().app().setInternetReachable(true);
  // 12 s have passed, so these 3 s end at 15 s, the third attempt and the first to find the
  // network.
  run(3.0, kFrame);
  ASSERT_EQ(startTimes.size(), 1u);
  EXPECT_DOUBLE_EQ(startTimes[0], 15.0);
  EXPECT_FALSE(manager.initializedCalled);

  // Another 20 s cover four more retry periods, enough for a leftover retry to fire.
  run(20.0, kFrame);
  EXPECT_EQ(startTimes.size(), 1u) << "the second call left a retry behind";
}

TEST_F(MobAdsNetworkStartTest, InitialisedSdkSetsUpEveryFormatInOrderAndThenThePrivacyFlags) {
  NiceMock<MockMediationSdk>& sdk = installMock();
  MobAdsNetwork& manager = loadManagerScene();
  // Set before the SDK reports ready, because that is when the value is passed on; the sequence
  // below expects true.
  manager.consentSet = true;
  manager.InitializeAds();
  {
    // For each format the events are registered before the load or create call, so that an early
    // answer finds its handler. The privacy flags come last.
    InSequence order;
    EXPECT_CALL(sdk, setFullScreenAdEvents(FullScreenAdFormat::Interstitial, _));
    EXPECT_CALL(sdk, loadFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit));
    EXPECT_CALL(sdk, setFullScreenAdEvents(FullScreenAdFormat::Rewarded, _));
    // The rewarded and rewarded interstitial formats share one unit id, so the format argument is
    // what tells their calls apart.
    EXPECT_CALL(sdk, loadFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit));
    EXPECT_CALL(sdk, setFullScreenAdEvents(FullScreenAdFormat::RewardedInterstitial, _));
    EXPECT_CALL(sdk, loadFullScreenAd(FullScreenAdFormat::RewardedInterstitial, kRewardedUnit));
    EXPECT_CALL(sdk, setViewAdEvents(ViewAdFormat::Banner, _));
    EXPECT_CALL(sdk, createViewAd(ViewAdFormat::Banner, kBannerUnit, sdk::AdViewPosition::TopCenter));
    // Alpha 0 makes the banner's background transparent. The matcher ignores the other colour
    // channels.
    EXPECT_CALL(sdk, setBannerBackgroundColor(kBannerUnit, Field(&sdk::AdColor::alpha, 0)));
    EXPECT_CALL(sdk, setViewAdEvents(ViewAdFormat::MRec, _));
    EXPECT_CALL(sdk, createViewAd(ViewAdFormat::MRec, kMRecUnit, sdk::AdViewPosition::BottomLeft));
    EXPECT_CALL(sdk, setHasUserConsent(true));
    EXPECT_CALL(sdk, setDoNotSell(false));
    EXPECT_CALL(sdk, setIsAgeRestrictedUser(false));
  }
  // Set-up creates the two views but shows neither: the banner appears when its first load is
  // reported, the MRec on request.
  EXPECT_CALL(sdk, showViewAd(_, _)).Times(0);
  sdk.reportInitialized();
  EXPECT_TRUE(logged("Ad SDK initialized"));
}

TEST_F(MobAdsNetworkStartTest, BadConfigurationKeepsAdsOffAndTheGameRunning) {
  // Written before the manager's scene is loaded, since the error is already logged by the time
  // the load returns.
  writeAdConfig(R"({"MediationSdkKey": "short"})");
  NiceMock<MockMediationSdk>& sdk = installMock();
  EXPECT_CALL(sdk, start()).Times(0);
  MobAdsNetwork& manager = loadManagerScene();
  const Log::Line* error = engine().log().lastContaining("Ads are off");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->level, Log::Level::Error);
  EXPECT_NE(error->text.find("ads.json"), std::string::npos);

  // With ads off, requests must still be harmless: start-up never reaches the SDK, and a show
  // request ends in the usual "Not Ready" line.
  manager.InitializeAds();
  manager.ShowInterstitial();
  step(10, kFrame);
  EXPECT_TRUE(logged("Interstitial Ad Not Ready..."));
}

// --- Load failures and the back-off.

struct BackoffCase {
  // One full-screen format with what differs in its retry handling. The pointer to member picks
  // the format's own counter, so one test body serves three formats.
  const char* name;
  FullScreenAdFormat format;
  // Holds the address of the id, which is read when a test runs rather than when the table is
  // built.
  const std::string* unit;
  const char* failureText;
  int MobAdsNetwork::*retryAttempt;
};

const BackoffCase kBackoffCases[] = {
    {"Interstitial", FullScreenAdFormat::Interstitial, &kInterstitialUnit,
     "Interstitial failed to load with error code: ", &MobAdsNetwork::interstitialRetryAttempt},
    {"Rewarded", FullScreenAdFormat::Rewarded, &kRewardedUnit,
     "Rewarded ad failed to load with error code: ", &MobAdsNetwork::rewardedRetryAttempt},
    {"RewardedInterstitial", FullScreenAdFormat::RewardedInterstitial, &kRewardedUnit,
     "Rewarded interstitial ad failed to load with error code: ", &MobAdsNetwork::rewardedInterstitialRetryAttempt},
};

// Drives one format's callbacks by hand and counts the loads the manager asks for in response.
class MobAdsNetworkBackoffTest : public AdManagerFixture, public ::testing::WithParamInterface<BackoffCase> {
 protected:
  // `sdk` is declared before `manager` and so is initialised first; starting the manager needs the
  // mock.
  MobAdsNetworkBackoffTest() : sdk(installMock()), manager(runningManager(sdk)) {
    // Installed after start-up, so the first load of the format is not counted and `loads` begins
    // at 0.
    ON_CALL(sdk, loadFullScreenAd(GetParam().format, *GetParam().unit)).WillByDefault([this] { ++loads; });
  }

  void failLoad() { sdk.events(GetParam().format).onLoadFailed(*GetParam().unit, kNoFill); }
  void reportLoaded() { sdk.events(GetParam().format).onLoaded(*GetParam().unit, {}); }

  // Scaled seconds from now until the manager asks for the next load; -1 when none comes within 200 s.
  double secondsUntilNextLoad() {
    // Compares with the count at entry, so the helper can be called repeatedly without resetting
    // `loads`.
    const int before = loads;
    const double from = engine().clock().time();
    // The limit of 200 s is well above the longest wait of 64 s, so -1 means that no retry was
    // scheduled.
    for (int frame = 0; frame < 200 / kFrame; ++frame) {
      step(1, kFrame);
      if (loads > before) return engine().clock().time() - from;
    }
    return -1.0;
  }

  NiceMock<MockMediationSdk>& sdk;
  MobAdsNetwork& manager;
  int loads = 0;
};

TEST_P(MobAdsNetworkBackoffTest, ConsecutiveFailuresWaitDoublingUpToSixtyFourSecondsAndASuccessResets) {
  // The wait is 2 to the power of the attempt, capped at 64: attempt 1 gives 2 s, attempt 6 gives
  // 64 s, and attempt 7 would give 128 s but stays at 64 s.
  for (const double wait : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
    failLoad();
    EXPECT_EQ(secondsUntilNextLoad(), wait);
  }
  // The counter goes on rising past the cap, so seven failures leave 7 even though the last two
  // waits are equal.
  EXPECT_EQ(manager.*GetParam().retryAttempt, 7);
  EXPECT_TRUE(logged(std::string(GetParam().failureText) + "NoFill"));

  // A successful load sets the counter to zero, so the next failure is attempt 1 again and waits 2
  // s rather than 64 s.
  reportLoaded();
  EXPECT_EQ(manager.*GetParam().retryAttempt, 0);
  failLoad();
  EXPECT_EQ(secondsUntilNextLoad(), 2.0);
}

// The opposite of the offline retry, which counts real time: here 100 s of frames at time scale 0
// use up none of the wait, and the full 2 s remain after the pause.
TEST_P(MobAdsNetworkBackoffTest, WaitStandsStillWhileTheGameIsPaused) {
  engine().clock().setTimeScale(0.f);
  failLoad();
  run(100.0, kFrame);
  EXPECT_EQ(loads, 0);
  engine().clock().setTimeScale(1.f);
  EXPECT_EQ(secondsUntilNextLoad(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, MobAdsNetworkBackoffTest, ::testing::ValuesIn(kBackoffCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- What each SDK event does besides the retries: its console line, and the reload where there is one.

struct EventCase {
  // One SDK event and its expected effects. `raise` fires the event on the mock; `reloaded` has
  // meaning only when `reloads` is true.
  const char* name;
  std::function<void(const MockMediationSdk&)> raise;
  const char* line;
  bool reloads;  // asks for a new load of the same full-screen format
  FullScreenAdFormat reloaded;
};

// The pointer to member selects which callback of the format to fire. Both rewarded formats use
// the rewarded unit, so a single test on the format finds the id.
void raise(const MockMediationSdk& sdk, FullScreenAdFormat format, sdk::AdCallback sdk::FullScreenAdEvents::*event) {
  (sdk.events(format).*event)(format == FullScreenAdFormat::Interstitial ? kInterstitialUnit : kRewardedUnit, {});
}

void raiseView(const MockMediationSdk& sdk, ViewAdFormat format, sdk::AdCallback sdk::ViewAdEvents::*event) {
  (sdk.events(format).*event)(format == ViewAdFormat::Banner ? kBannerUnit : kMRecUnit, {});
}

EventCase fullScreen(const char* name, FullScreenAdFormat format, sdk::AdCallback sdk::FullScreenAdEvents::*event,
                     const char* line, bool reloads = false) {
  // Captures by value, because the function is stored in the table and called long after the
  // parameters of this helper are gone.
  return {name, [=](const MockMediationSdk& sdk) { raise(sdk, format, event); }, line, reloads, format};
}

// For the two rewarded formats, as the unit id is fixed. The interstitial case is written out in
// the table. A display failure uses up the loaded ad, so `reloads` is true.
EventCase displayFailed(const char* name, FullScreenAdFormat format, const char* line) {
  return {name,
          [=](const MockMediationSdk& sdk) {
            sdk.events(format).onDisplayFailed(kRewardedUnit, {AdErrorCode::AdAlreadyShowing, "busy"}, {});
          },
          line, true, format};
}

// Does not reload: the ad is still open when the reward arrives, and the dismissal that follows
// asks for the next one.
EventCase rewarded(const char* name, FullScreenAdFormat format, const char* line) {
  return {name, [=](const MockMediationSdk& sdk) { sdk.events(format).onReceivedReward(kRewardedUnit, {}, {}); }, line,
          false, format};
}

EventCase view(const char* name, ViewAdFormat format, sdk::AdCallback sdk::ViewAdEvents::*event, const char* line) {
  // Views refresh by themselves, so `reloads` is false and the format given for it is an unused
  // default.
  return {name, [=](const MockMediationSdk& sdk) { raiseView(sdk, format, event); }, line, false, {}};
}

EventCase viewFailed(const char* name, ViewAdFormat format, const char* line) {
  return {name,
          [=](const MockMediationSdk& sdk) {
            sdk.events(format).onLoadFailed(format == ViewAdFormat::Banner ? kBannerUnit : kMRecUnit, kNoFill);
          },
          line,
          false,
          {}};
}

using FS = sdk::FullScreenAdEvents;
using VE = sdk::ViewAdEvents;
constexpr auto kI = FullScreenAdFormat::Interstitial;
constexpr auto kR = FullScreenAdFormat::Rewarded;
constexpr auto kRI = FullScreenAdFormat::RewardedInterstitial;

// In each full-screen format two events ask for a new load, a failed display and a dismissal.
// Full-screen load failures are absent, since they reload after a wait and have the back-off
// tests.
const EventCase kEventCases[] = {
    fullScreen("InterstitialLoaded", kI, &FS::onLoaded, "Interstitial loaded"),
    {"InterstitialDisplayFailed",
     [](const MockMediationSdk& sdk) {
       sdk.events(kI).onDisplayFailed(kInterstitialUnit, {AdErrorCode::AdAlreadyShowing, "busy"}, {});
     },
     "Interstitial failed to display with error code: AdAlreadyShowing", true, kI},
    fullScreen("InterstitialDismissed", kI, &FS::onDismissed, "Interstitial dismissed", true),
    fullScreen("InterstitialRevenuePaid", kI, &FS::onRevenuePaid, "Interstitial revenue paid"),
    fullScreen("RewardedLoaded", kR, &FS::onLoaded, "Rewarded ad loaded"),
    displayFailed("RewardedDisplayFailed", kR, "Rewarded ad failed to display with error code: AdAlreadyShowing"),
    fullScreen("RewardedDisplayed", kR, &FS::onDisplayed, "Rewarded ad displayed"),
    fullScreen("RewardedClicked", kR, &FS::onClicked, "Rewarded ad clicked"),
    fullScreen("RewardedDismissed", kR, &FS::onDismissed, "Rewarded ad dismissed", true),
    rewarded("RewardedReward", kR, "Rewarded ad received reward"),
    fullScreen("RewardedRevenuePaid", kR, &FS::onRevenuePaid, "Rewarded ad revenue paid"),
    fullScreen("RewardedInterstitialLoaded", kRI, &FS::onLoaded, "Rewarded interstitial ad loaded"),
    displayFailed("RewardedInterstitialDisplayFailed", kRI,
                  "Rewarded interstitial ad failed to display with error code: AdAlreadyShowing"),
    fullScreen("RewardedInterstitialDisplayed", kRI, &FS::onDisplayed, "Rewarded interstitial ad displayed"),
    fullScreen("RewardedInterstitialClicked", kRI, &FS::onClicked, "Rewarded interstitial ad clicked"),
    fullScreen("RewardedInterstitialDismissed", kRI, &FS::onDismissed, "Rewarded interstitial ad dismissed", true),
    rewarded("RewardedInterstitialReward", kRI, "Rewarded interstitial ad received reward"),
    fullScreen("RewardedInterstitialRevenuePaid", kRI, &FS::onRevenuePaid, "Rewarded interstitial ad revenue paid"),
    view("BannerLoaded", ViewAdFormat::Banner, &VE::onLoaded, "Banner ad loaded"),
    viewFailed("BannerFailed", ViewAdFormat::Banner, "Banner ad failed to load with error code: NoFill"),
    view("BannerClicked", ViewAdFormat::Banner, &VE::onClicked, "Banner ad clicked"),
    view("BannerRevenuePaid", ViewAdFormat::Banner, &VE::onRevenuePaid, "Banner ad revenue paid"),
    view("MRecLoaded", ViewAdFormat::MRec, &VE::onLoaded, "MRec ad loaded"),
    viewFailed("MRecFailed", ViewAdFormat::MRec, "MRec ad failed to load with error code: NoFill"),
    view("MRecClicked", ViewAdFormat::MRec, &VE::onClicked, "MRec ad clicked"),
    view("MRecRevenuePaid", ViewAdFormat::MRec, &VE::onRevenuePaid, "MRec ad revenue paid"),
};

class MobAdsNetworkEventTest : public AdManagerFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(MobAdsNetworkEventTest, LogsItsLineAndReloadsOnlyWhereItShould) {
  NiceMock<MockMediationSdk>& sdk = installMock();
  MobAdsNetwork& manager = runningManager(sdk);
  // Removes the lines of start-up, so that a match below comes from the raised event.
  engine().log().clearHistory();
  int reloads = 0;
  ON_CALL(sdk, loadFullScreenAd(_, _)).WillByDefault([&](FullScreenAdFormat format, const std::string&) {
    // Checked inside the action, so that a load of the wrong format fails the test by name instead
    // of only changing the count.
    EXPECT_TRUE(GetParam().reloads && format == GetParam().reloaded) << "load of " << sdk::adFormatName(format);
    ++reloads;
  });

  GetParam().raise(sdk);
  // Gives work put off to the next frame a chance to run before the loads are counted.
  step(1, kFrame);

  EXPECT_TRUE(logged(GetParam().line));
  EXPECT_EQ(reloads, GetParam().reloads ? 1 : 0);
  EXPECT_FALSE(manager.isCallPending()) << "only load failures schedule a retry";
}

INSTANTIATE_TEST_SUITE_P(Events, MobAdsNetworkEventTest, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Show requests.

class MobAdsNetworkShowTest : public AdManagerFixture {
 protected:
  // The manager is already running, so its first loads are requested before a test sets
  // expectations and do not count against them.
  MobAdsNetworkShowTest() : sdk(installMock()), manager(runningManager(sdk)) {}

  // Can be called again during a test, because the latest default for the same arguments wins.
  void setReady(FullScreenAdFormat format, bool ready) {
    ON_CALL(sdk,
            isFullScreenAdReady(format, format == FullScreenAdFormat::Interstitial ? kInterstitialUnit : kRewardedUnit))
        .WillByDefault(Return(ready));
  }

  // A rewarded request whose operations count their runs.
  void requestRewarded() {
    manager.ShowRewardedAd([this] { ++successes; }, [this] { ++failures; });
  }

  NiceMock<MockMediationSdk>& sdk;
  MobAdsNetwork& manager;
  int successes = 0;
  int failures = 0;
};

TEST_F(MobAdsNetworkShowTest, ReadyInterstitialIsShownAndTheNextOneRequestedAtOnce) {
  setReady(kI, true);
  {
    // The next load is requested straight after the show, without waiting for the ad to close. The
    // rewarded ad differs: its reload waits for the dismissal.
    InSequence order;
    EXPECT_CALL(sdk, showFullScreenAd(kI, kInterstitialUnit));
    EXPECT_CALL(sdk, loadFullScreenAd(kI, kInterstitialUnit));
  }
  manager.ShowInterstitial();
  EXPECT_TRUE(logged("Showing Interstitial Ad..."));
}

TEST_F(MobAdsNetworkShowTest, InterstitialNotReadyOnlyLogsAndRequestsNoLoad) {
  EXPECT_CALL(sdk, showFullScreenAd(_, _)).Times(0);
  // A request that finds nothing ready leaves loading to the manager's own load and retry cycle,
  // so repeated requests do not pile up loads.
  EXPECT_CALL(sdk, loadFullScreenAd(_, _)).Times(0);
  manager.ShowInterstitial();
  step(1, kFrame);
  EXPECT_TRUE(logged("Interstitial Ad Not Ready..."));
}

TEST_F(MobAdsNetworkShowTest, RewardedRequestWithNothingReadyRunsFailBeforeItReturns) {
  EXPECT_CALL(sdk, showFullScreenAd(_, _)).Times(0);
  requestRewarded();
  // Checked without a step in between: the fail operation runs inside the call, so a caller must
  // be ready for it before ShowRewardedAd returns.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(logged("Rewarded Ad Not Ready..."));
}

// With both formats ready the rewarded ad wins. The success operation is kept after it has run, so
// a second reward event runs it again.
TEST_F(MobAdsNetworkShowTest, RewardedRequestPrefersTheRewardedAdAndRunsSuccessOncePerReward) {
  setReady(kR, true);
  setReady(kRI, true);
  EXPECT_CALL(sdk, showFullScreenAd(kR, kRewardedUnit));
  EXPECT_CALL(sdk, loadFullScreenAd(_, _)).Times(0);  // not re-loaded until it closes
  requestRewarded();
  EXPECT_TRUE(logged("Showing Rewarded Ad..."));

  sdk.events(kR).onReceivedReward(kRewardedUnit, {"coins", 1}, {});
  EXPECT_EQ(successes, 1);
  sdk.events(kR).onReceivedReward(kRewardedUnit, {"coins", 1}, {});
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(failures, 0);
}

// When just the rewarded interstitial is ready it is shown instead, but its events do not reach
// the operations passed in: neither the reward nor the dismissal runs one.
TEST_F(MobAdsNetworkShowTest, FallbackToTheRewardedInterstitialRunsNeitherOperationOnItsReward) {
  setReady(kRI, true);
  EXPECT_CALL(sdk, showFullScreenAd(kRI, kRewardedUnit));
  requestRewarded();
  EXPECT_TRUE(logged("Showing Rewarded Int Ad..."));

  sdk.events(kRI).onReceivedReward(kRewardedUnit, {"coins", 1}, {});
  sdk.events(kRI).onDismissed(kRewardedUnit, {});
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 0);
}

// The fail operation covers a request that finds nothing ready. An ad that was ready but could not
// be displayed is reloaded, and neither operation runs.
TEST_F(MobAdsNetworkShowTest, DisplayFailureOfTheRewardedAdRunsNeitherOperation) {
  setReady(kR, true);
  requestRewarded();
  EXPECT_CALL(sdk, loadFullScreenAd(kR, kRewardedUnit));
  sdk.events(kR).onDisplayFailed(kRewardedUnit, {AdErrorCode::AdAlreadyShowing, "busy"}, {});
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 0);
}

// The success operation calls ShowRewardedAd again, which takes new operations while the old one
// is still running, so the running one has to survive that.
TEST_F(MobAdsNetworkShowTest, AnOperationMayStartTheNextRewardedRequest) {
  setReady(kR, true);
  int nextFailures = 0;
  manager.ShowRewardedAd(
      [&] {
        // Makes the inner request find nothing, so its fail operation runs at once and
        // nextFailures becomes 1 within the reward callback.
        setReady(kR, false);
        manager.ShowRewardedAd([] {}, [&] { ++nextFailures; });
      },
      [] {});
  sdk.events(kR).onReceivedReward(kRewardedUnit, {"coins", 1}, {});
  EXPECT_EQ(nextFailures, 1);
}

// The log lines match those of ShowRewardedAd, so the text does not tell which format was used;
// the expected SDK call does.
TEST_F(MobAdsNetworkShowTest, RewardedInterstitialShowsOnlyWhenReady) {
  EXPECT_CALL(sdk, showFullScreenAd(_, _)).Times(0);
  manager.ShowRewardedInterstitialAd();
  EXPECT_TRUE(logged("Rewarded Ad Not Ready..."));
  ::testing::Mock::VerifyAndClearExpectations(&sdk);

  setReady(kRI, true);
  EXPECT_CALL(sdk, showFullScreenAd(kRI, kRewardedUnit));
  manager.ShowRewardedInterstitialAd();
  EXPECT_TRUE(logged("Showing Rewarded Ad..."));
}

// --- The simulated SDK end to end: test ads watched or closed, views that load by themselves.

constexpr double kStartSeconds = 0.5;
// Time between a load request and its answer.
constexpr double kLoadSeconds = 1.0;
// Time after which a view loads a new ad by itself; the waits in the tests below are built from
// it.
constexpr double kRefreshSeconds = 30.0;

// Uses the simulated SDK, which calls the manager back by itself as the clock advances, so no test
// here raises an event by hand.
class MobAdsNetworkSimulatedTest : public AdManagerFixture {
 protected:
  // The members are initialised in the order of their declaration, so the SDK is installed before
  // the manager's scene is loaded.
  MobAdsNetworkSimulatedTest()
      : sdk(installSimulated({.startLatencySeconds = kStartSeconds,
                              .loadLatencySeconds = kLoadSeconds,
                              .fillRate = 1.0,
                              .viewRefreshSeconds = kRefreshSeconds})),
        manager(loadManagerScene()) {
    manager.InitializeAds();
    // 0.5 s to start and 1 s to load, with two frames added so that answers falling on a frame
    // boundary have been delivered.
    run(kStartSeconds + kLoadSeconds + 2 * kFrame, kFrame);  // started, and the first loads answered
  }

  // Counts the requests since start-up, so tests compare with an earlier count rather than expect
  // a fixed number.
  int requestsOf(std::string_view format) const {
    int count = 0;
    for (const sdk::AdRequest& request : sdk.requests()) count += request.format == format ? 1 : 0;
    return count;
  }
  // Returns a copy of the state at this moment, so it has to be asked again after each change.
  sdk::AdViewState viewOf(ViewAdFormat format) const {
    for (const sdk::AdViewState& state : sdk.views()) {
      if (state.format == format) return state;
    }
    // Marks the test as failed but lets it go on with a default state, as a value has to be
    // returned.
    ADD_FAILURE() << "no view of " << sdk::adFormatName(format);
    return {};
  }

  sdk::SimulatedMediationSdk& sdk;
  MobAdsNetwork& manager;
};

struct WatchCase {
  const char* name;
  bool watchedToEnd;
  int successes;
};

// Adds the two ways of ending an ad to the simulated set-up.
class MobAdsNetworkRewardedWatchTest : public MobAdsNetworkSimulatedTest,
                                       public ::testing::WithParamInterface<WatchCase> {};

TEST_P(MobAdsNetworkRewardedWatchTest, OnlyAWatchedRewardedAdRunsSuccessAndEitherWayTheNextIsLoaded) {
  ASSERT_TRUE(logged("Rewarded ad loaded"));
  // Taken before the show, as the set-up has already made at least one rewarded request.
  const int rewardedRequests = requestsOf(sdk::adFormatName(kR));
  int successes = 0;
  int failures = 0;
  manager.ShowRewardedAd([&] { ++successes; }, [&] { ++failures; });
  // Asserted first because the next line reads through it, which needs an open ad.
  ASSERT_TRUE(sdk.testAd());
  EXPECT_EQ(sdk.testAd()->format, kR);

  // Finishing the ad brings the reward and then the dismissal; closing it early brings the
  // dismissal alone.
  if (GetParam().watchedToEnd) {
    sdk.finishTestAd();
  } else {
    sdk.closeTestAd();
  }
  step(1, kFrame);
  EXPECT_EQ(successes, GetParam().successes);
  // Closing early is not a failure to the manager: with `watchedToEnd` false neither operation
  // runs.
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(logged("Rewarded ad dismissed"));
  // Exactly one more request: the reload comes from the dismissal, which both endings share, and
  // showing the ad adds none.
  EXPECT_EQ(requestsOf(sdk::adFormatName(kR)), rewardedRequests + 1);
}

const WatchCase kWatchCases[] = {{"WatchedToTheEnd", true, 1}, {"ClosedEarly", false, 0}};

INSTANTIATE_TEST_SUITE_P(Endings, MobAdsNetworkRewardedWatchTest, ::testing::ValuesIn(kWatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MobAdsNetworkSimulatedTest, BannerShowsOnEveryLoadAndTheToggleFollowsItsOwnFlag) {
  EXPECT_TRUE(viewOf(ViewAdFormat::Banner).visible) << "shown when it loaded";

  // Hides the view that the load made visible. The toggle that follows acts on isBannerShowing,
  // which is false at this point, so it shows the banner and sets the flag.
  manager.hideBanner();
  EXPECT_FALSE(viewOf(ViewAdFormat::Banner).visible);
  manager.ToggleBannerVisibility();
  EXPECT_TRUE(viewOf(ViewAdFormat::Banner).visible);
  EXPECT_TRUE(manager.isBannerShowing);
  manager.ToggleBannerVisibility();
  EXPECT_FALSE(viewOf(ViewAdFormat::Banner).visible);
  EXPECT_FALSE(manager.isBannerShowing);

  // 30 s until the refresh and 1 s for its load.
  run(kRefreshSeconds + kLoadSeconds, kFrame);  // the view's next load
  // isBannerShowing was false before the refresh, so the load shows the banner without regard to
  // the flag.
  EXPECT_TRUE(viewOf(ViewAdFormat::Banner).visible) << "a new load shows it again after a hide";
}

TEST_F(MobAdsNetworkSimulatedTest, MRecIsNeverShownByItself) {
  ASSERT_TRUE(logged("MRec ad loaded"));
  // 60 s leave room for a refresh. The banner would be shown by that load, but the MRec stays
  // hidden until it is asked for.
  run(2 * kRefreshSeconds, kFrame);
  EXPECT_TRUE(viewOf(ViewAdFormat::MRec).loaded);
  EXPECT_FALSE(viewOf(ViewAdFormat::MRec).visible);

  manager.showMREC();
  EXPECT_TRUE(viewOf(ViewAdFormat::MRec).visible);
  manager.hideMREC();
  EXPECT_FALSE(viewOf(ViewAdFormat::MRec).visible);
  // After the hide the flag is false, so the toggle shows the view and sets isMRecShowing.
  manager.ToggleMRecVisibility();
  EXPECT_TRUE(viewOf(ViewAdFormat::MRec).visible);
  EXPECT_TRUE(manager.isMRecShowing);
}

TEST_F(MobAdsNetworkSimulatedTest, ShownInterstitialIsReplacedByTheNextLoad) {
  ASSERT_TRUE(logged("Interstitial loaded"));
  manager.ShowInterstitial();
  ASSERT_TRUE(sdk.testAd());
  sdk.closeTestAd();
  // One load latency and a frame are enough, since the next interstitial was already requested
  // when the first one was shown.
  run(kLoadSeconds + kFrame, kFrame);
  EXPECT_TRUE(sdk.isFullScreenAdReady(kI, kInterstitialUnit));
}

}  // namespace
}  // namespace curbside::game::test
