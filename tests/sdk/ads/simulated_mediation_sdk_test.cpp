/*
 * Tests the simulated ad SDK from start to privacy flags, without an engine or a network.
 * SdkHarness owns the SDK, a log and a switch for the network, and records the SDK's events as
 * lines of text that the tests compare in order. Time moves only when a test calls advance(), and
 * handlers run from there, not from inside the call that caused them. Most tests therefore follow
 * one pattern: start, make a request, check that nothing has arrived yet, advance, then take the
 * events.
 */
#include "sdk/ads/simulated_mediation_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace curbside::sdk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kStartSeconds = 0.5;
constexpr double kLoadSeconds = 1.0;
constexpr double kRefreshSeconds = 30.0;
constexpr double kAdSeconds = 6.0;
constexpr double kStep = 0.125;  // a frame that adds up exactly in binary
// The SDK's start is tested with a key of the full 86 characters.
const std::string kKey(86, 'k');
const std::string kInterstitialUnit = "i1";
const std::string kRewardedUnit = "r1";  // both rewarded formats share one unit, as the game's do
const std::string kBannerUnit = "b1";
const std::string kMRecUnit = "m1";

// With a fill rate of 1.0 each load that reaches the network succeeds, so a test that wants a
// failure lowers the rate or goes offline itself. The fixed seed makes the draws repeatable.
SimulatedAdSettings testSettings() {
  return {.startLatencySeconds = kStartSeconds,
          .loadLatencySeconds = kLoadSeconds,
          .fillRate = 1.0,
          .viewRefreshSeconds = kRefreshSeconds,
          .testAdSeconds = kAdSeconds,
          .reward = {"coins", 1},
          .seed = 7};
}

const std::string& unitOf(FullScreenAdFormat format) {
  return format == FullScreenAdFormat::Interstitial ? kInterstitialUnit : kRewardedUnit;
}

// An SDK whose every event is written down as "<format> <event> <unit> [<detail>]".
struct SdkHarness {
  // The members, the SDK among them, are already built when this body runs, so it can attach the
  // recorders straight away. A test that sets its own events for a format replaces the recorder of
  // that format.
  SdkHarness() {
    log.setEcho(false);
    for (FullScreenAdFormat format :
         {FullScreenAdFormat::Interstitial, FullScreenAdFormat::Rewarded, FullScreenAdFormat::RewardedInterstitial}) {
      sdk.setFullScreenAdEvents(format, recordFullScreen(format));
    }
    for (ViewAdFormat format : {ViewAdFormat::Banner, ViewAdFormat::MRec})
      sdk.setViewAdEvents(format, recordView(format));
  }

  // Builds the text once and keeps it as a string inside the handler. The format arrives as a
  // view, which must not be stored, because the handler runs long after this call.
  std::function<void(const std::string&, const AdInfo&)> note(std::string_view format, std::string event) {
    return [this, name = std::string(format) + " " + event](const std::string& unit, const AdInfo&) {
      events.push_back(name + " " + unit);
    };
  }

  // Takes its own copy of the format for the same reason as note(), and adds the name of the error
  // code so that a test can tell the causes of failure apart.
  AdLoadFailedCallback noteLoadFailure(std::string_view format) {
    return [this, format = std::string(format)](const std::string& unit, const AdError& error) {
      events.push_back(format + " load failed " + unit + " " + std::string(adErrorCodeName(error.code)));
    };
  }

  FullScreenAdEvents recordFullScreen(FullScreenAdFormat format) {
    const std::string name(adFormatName(format));
    return {.onLoaded = note(name, "loaded"),
            .onLoadFailed = noteLoadFailure(name),
            .onDisplayFailed =
                [this, name](const std::string& unit, const AdError& error, const AdInfo&) {
                  events.push_back(name + " display failed " + unit + " " + std::string(adErrorCodeName(error.code)));
                },
            .onDisplayed = note(name, "displayed"),
            .onClicked = note(name, "clicked"),
            .onDismissed = note(name, "dismissed"),
            .onReceivedReward =
                [this, name](const std::string& unit, const AdReward& reward, const AdInfo&) {
                  events.push_back(name + " reward " + unit + " " + reward.label + " " + std::to_string(reward.amount));
                },
            .onRevenuePaid = note(name, "revenue paid")};
  }

  // Views stay on screen instead of opening and closing, so there are fewer events to record than
  // for full-screen ads.
  ViewAdEvents recordView(ViewAdFormat format) {
    const std::string name(adFormatName(format));
    return {.onLoaded = note(name, "loaded"),
            .onLoadFailed = noteLoadFailure(name),
            .onClicked = note(name, "clicked"),
            .onRevenuePaid = note(name, "revenue paid")};
  }

  // Advances by exactly the start latency. A failed ASSERT leaves this helper but not the test
  // that called it, so later failures in the same test may just follow from this one.
  void startSdk() {
    sdk.setSdkKey(kKey);
    sdk.start();
    sdk.advance(kStartSeconds);
    ASSERT_TRUE(sdk.isInitialized());
  }

  // Needs a started SDK that is online and fills its loads. The "loaded" event stays in the list,
  // so a test that compares events afterwards has to call takeEvents() first.
  void loadAndWait(FullScreenAdFormat format) {
    sdk.loadFullScreenAd(format, unitOf(format));
    sdk.advance(kLoadSeconds);
    ASSERT_TRUE(sdk.isFullScreenAdReady(format, unitOf(format)));
  }

  // Empties the list as it returns it, so the next check sees just what has happened since.
  std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

  // Returns a copy, which does not follow later changes; call it again after each step. Without a
  // matching view it fails the test and returns a default state so that the caller can go on.
  AdViewState view(ViewAdFormat format) const {
    for (const AdViewState& state : sdk.views()) {
      if (state.format == format) return state;
    }
    ADD_FAILURE() << "no " << adFormatName(format) << " view";
    return {};
  }

  // The order of these members matters. The SDK is built from the log and calls back into `online`
  // and `events`, so it comes last: built after them and destroyed before them.
  Log log;
  bool online = true;
  std::vector<std::string> events;
  SimulatedMediationSdk sdk{log, [this] { return online; }, testSettings()};
};

class SimulatedMediationSdkTest : public ::testing::Test, protected SdkHarness {};

// Start.

TEST_F(SimulatedMediationSdkTest, StartOfflineNeverInitialisesUntilStartedAgainOnline) {
  int initialised = 0;
  sdk.setSdkInitializedCallback([&](const SdkConfiguration&) { ++initialised; });
  sdk.setSdkKey(kKey);
  online = false;
  sdk.start();
  // Ten seconds pass, twenty times the start latency, so a start that was merely slow would have
  // shown up.
  for (int frame = 0; frame < 100; ++frame) sdk.advance(0.1);
  EXPECT_EQ(initialised, 0);
  EXPECT_FALSE(sdk.isInitialized());
  EXPECT_TRUE(log.contains("no internet connection"));

  online = true;
  // The network is back, but nothing happens until start() is called again.
  sdk.advance(10.0);
  EXPECT_EQ(initialised, 0) << "a failed start is not retried by the SDK";
  sdk.start();
  sdk.advance(kStartSeconds);
  EXPECT_EQ(initialised, 1);
}

TEST_F(SimulatedMediationSdkTest, StartOnlineReportsInitialisedOnceAfterTheLatency) {
  int initialised = 0;
  sdk.setSdkInitializedCallback([&](const SdkConfiguration& configuration) {
    EXPECT_TRUE(configuration.testAds);
    ++initialised;
  });
  sdk.setSdkKey(kKey);
  sdk.start();
  EXPECT_EQ(initialised, 0);
  // Stops one step short, at 0.375 s of 0.5 s; the next step of 0.125 s lands exactly on the
  // latency.
  sdk.advance(kStartSeconds - kStep);
  EXPECT_EQ(initialised, 0);
  EXPECT_FALSE(sdk.isInitialized());
  sdk.advance(kStep);
  EXPECT_EQ(initialised, 1);
  EXPECT_TRUE(sdk.isInitialized());

  // A second start after success must not report a second time, even when a full latency has
  // passed.
  sdk.start();
  sdk.advance(kStartSeconds);
  EXPECT_EQ(initialised, 1);
}

// A start without a key is refused but does no lasting harm: it works once the key is set. From
// then on the key is fixed, and the attempt to change it is logged while the start under way still
// completes.
TEST_F(SimulatedMediationSdkTest, KeyIsNeededBeforeTheStartAndCannotChangeAfter) {
  sdk.start();
  sdk.advance(kStartSeconds);
  EXPECT_FALSE(sdk.isInitialized());
  EXPECT_TRUE(log.contains("without an SDK key"));

  sdk.setSdkKey(kKey);
  sdk.start();
  sdk.setSdkKey("another");
  EXPECT_TRUE(log.contains("cannot change after the start"));
  sdk.advance(kStartSeconds);
  EXPECT_TRUE(sdk.isInitialized());
}

// Full-screen loads.

struct LoadCase {
  const char* name;
  FullScreenAdFormat format;
  double fillRate;
  // The state of the network when the answer is due, not when the load is asked for.
  bool onlineWhenAnswered;
  std::string event;
  bool ready;
  friend std::ostream& operator<<(std::ostream& out, const LoadCase& c) { return out << c.name; }
};

class FullScreenLoadTest : public ::testing::TestWithParam<LoadCase>, protected SdkHarness {};

TEST_P(FullScreenLoadTest, AnswersAfterTheLatencyAndNeverInsideTheCall) {
  const LoadCase& c = GetParam();
  startSdk();
  sdk.setFillRate(c.fillRate);
  sdk.loadFullScreenAd(c.format, unitOf(c.format));
  EXPECT_THAT(events, IsEmpty());
  // One step before the answer is due, at 0.875 s of 1.0 s, there must be no event at all.
  sdk.advance(kLoadSeconds - kStep);
  EXPECT_THAT(events, IsEmpty());

  // Switched after the request went out, which shows that the network is looked at again when the
  // answer comes.
  online = c.onlineWhenAnswered;
  sdk.advance(kStep);
  EXPECT_THAT(takeEvents(), ElementsAre(c.event));
  EXPECT_EQ(sdk.isFullScreenAdReady(c.format, unitOf(c.format)), c.ready);
  // The request is recorded whatever its outcome, so failed loads count as well.
  ASSERT_EQ(sdk.requests().size(), 1u);
  EXPECT_EQ(sdk.requests()[0].format, adFormatName(c.format));
  EXPECT_EQ(sdk.requests()[0].unitId, unitOf(c.format));
}

// Each failing case has one cause: NoFill is online with a rate of 0, and NetworkLost has a rate
// of 1.0 and loses the connection. The rewarded formats share unit r1, so the format name in the
// event tells them apart.
INSTANTIATE_TEST_SUITE_P(Outcomes, FullScreenLoadTest,
                         ::testing::Values(LoadCase{"Filled", FullScreenAdFormat::Interstitial, 1.0, true,
                                                    "interstitial loaded i1", true},
                                           LoadCase{"NoFill", FullScreenAdFormat::Rewarded, 0.0, true,
                                                    "rewarded load failed r1 NoFill", false},
                                           LoadCase{"NetworkLost", FullScreenAdFormat::RewardedInterstitial, 1.0, false,
                                                    "rewarded interstitial load failed r1 NetworkError", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal takes no latency, yet it still waits for an advance; a step of 0.0 is enough to
// deliver it.
TEST_F(SimulatedMediationSdkTest, LoadBeforeInitialisedFailsOnTheNextFrameAndSendsNothing) {
  sdk.loadFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit);
  EXPECT_THAT(events, IsEmpty());
  sdk.advance(0.0);
  EXPECT_THAT(takeEvents(), ElementsAre("interstitial load failed i1 NotInitialized"));
  EXPECT_THAT(sdk.requests(), IsEmpty());
}

// The second call comes while the first load is running and the third when its ad is ready.
// Neither leads to an event or a request, so a caller that waits for an answer to them would wait
// in vain.
TEST_F(SimulatedMediationSdkTest, LoadWhileLoadingOrLoadedIsIgnored) {
  startSdk();
  sdk.loadFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit);
  sdk.loadFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit);
  sdk.advance(kLoadSeconds);
  sdk.loadFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit);
  sdk.advance(kLoadSeconds);
  EXPECT_THAT(takeEvents(), ElementsAre("rewarded loaded r1"));
  EXPECT_EQ(sdk.requests().size(), 1u);
}

// Ads are kept by format and unit together. The shared unit id alone does not make a loaded
// rewarded ad count as a rewarded interstitial.
TEST_F(SimulatedMediationSdkTest, BothRewardedFormatsOnOneUnitAreSeparateAds) {
  startSdk();
  loadAndWait(FullScreenAdFormat::Rewarded);
  EXPECT_FALSE(sdk.isFullScreenAdReady(FullScreenAdFormat::RewardedInterstitial, kRewardedUnit));
}

// Outcomes of `count` interstitial loads of an SDK with the given seed and fill rate.
std::vector<bool> fillOutcomes(std::uint32_t seed, double fillRate, int count) {
  // Builds its own SDK instead of using the harness, because the seed has to be in the settings
  // when the SDK is made.
  Log log;
  log.setEcho(false);
  SimulatedAdSettings settings = testSettings();
  settings.seed = seed;
  settings.fillRate = fillRate;
  SimulatedMediationSdk sdk(
      log, [] { return true; }, settings);
  std::vector<bool> outcomes;
  sdk.setFullScreenAdEvents(FullScreenAdFormat::Interstitial,
                            {.onLoaded = [&](const std::string&, const AdInfo&) { outcomes.push_back(true); },
                             .onLoadFailed = [&](const std::string&, const AdError&) { outcomes.push_back(false); }});
  sdk.setSdkKey(kKey);
  sdk.start();
  sdk.advance(kStartSeconds);
  for (int load = 0; load < count; ++load) {
    sdk.loadFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit);
    sdk.advance(kLoadSeconds);
    // A loaded ad has to be shown and closed before the next round. Otherwise that load would be
    // ignored, and the round would add no outcome.
    if (!outcomes.empty() && outcomes.back()) {
      sdk.showFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit);
      sdk.closeTestAd();
    }
  }
  return outcomes;
}

// With 400 loads at a rate of 0.3, about 120 should fill, and the limits leave 40 on either side.
// The seed fixes the draws, so the result does not vary from run to run. The same seed must give
// the same list, and another seed a different one.
TEST(SimulatedMediationSdkFillTest, FillDrawsFollowTheRateAndRepeatWithTheSeed) {
  const std::vector<bool> outcomes = fillOutcomes(3, 0.3, 400);
  ASSERT_EQ(outcomes.size(), 400u);
  const auto filled = std::count(outcomes.begin(), outcomes.end(), true);
  EXPECT_GT(filled, 80);
  EXPECT_LT(filled, 160);
  EXPECT_EQ(fillOutcomes(3, 0.3, 400), outcomes);
  EXPECT_NE(fillOutcomes(4, 0.3, 400), outcomes);
}

TEST_F(SimulatedMediationSdkTest, HandlerThatCallsTheSdkGetsItsAnswerOnALaterFrame) {
  startSdk();
  // Replaces the recorder for interstitials, hence the bare "loaded" below. The rewarded format
  // keeps its recorder, which catches the failed show.
  sdk.setFullScreenAdEvents(FullScreenAdFormat::Interstitial, {.onLoaded = [this](const std::string&, const AdInfo&) {
                              events.push_back("loaded");
                              sdk.showFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit);
                            }});
  sdk.loadFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit);
  sdk.advance(kLoadSeconds);
  EXPECT_THAT(takeEvents(), ElementsAre("loaded"));
  // The show was made from inside a handler, so its answer belongs to the next advance, even one
  // of no length. This keeps handlers from running within each other.
  sdk.advance(0.0);
  EXPECT_THAT(takeEvents(), ElementsAre("rewarded display failed r1 AdNotReady"));
}

// Showing full-screen ads.

TEST_F(SimulatedMediationSdkTest, ShowWhileNotLoadedFailsToDisplayOnTheNextFrame) {
  startSdk();
  sdk.showFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit);
  EXPECT_THAT(events, IsEmpty());
  sdk.advance(0.0);
  EXPECT_THAT(takeEvents(), ElementsAre("rewarded display failed r1 AdNotReady"));
  // A refused show must not leave a test ad on the screen.
  EXPECT_FALSE(sdk.testAd());
}

// Closing ends the ad early and earns nothing. Skipping to the end and letting the time run out
// both count as watched in full.
enum class Ending { PlayerCloses, PlayerSkipsToEnd, RunsOut };

struct EndCase {
  const char* name;
  FullScreenAdFormat format;
  Ending ending;
  std::vector<std::string> events;
  friend std::ostream& operator<<(std::ostream& out, const EndCase& c) { return out << c.name; }
};

class ShownAdEndTest : public ::testing::TestWithParam<EndCase>, protected SdkHarness {};

// Takes one ad through its whole life: loaded, shown, two seconds watched, ended in the way the
// case names, then used up. The checks between the steps separate what changes at once, the ad's
// state, from what waits for an advance, its events.
TEST_P(ShownAdEndTest, EndsWithTheRewardOnlyWhenWatchedToTheEnd) {
  const EndCase& c = GetParam();
  const std::string name(adFormatName(c.format));
  const std::string& unit = unitOf(c.format);
  startSdk();
  loadAndWait(c.format);
  // Drops the "loaded" event so that the comparisons below start from an empty list.
  takeEvents();

  sdk.showFullScreenAd(c.format, unit);
  EXPECT_THAT(events, IsEmpty());
  // The ad is up as soon as the show call returns, and it no longer counts as ready, although its
  // "displayed" event is still to come.
  ASSERT_TRUE(sdk.testAd());
  EXPECT_EQ(sdk.testAd()->format, c.format);
  EXPECT_EQ(sdk.testAd()->unitId, unit);
  EXPECT_DOUBLE_EQ(sdk.testAd()->secondsLeft, kAdSeconds);
  EXPECT_FALSE(sdk.isFullScreenAdReady(c.format, unit));
  sdk.advance(2.0);
  EXPECT_THAT(takeEvents(), ElementsAre(name + " displayed " + unit, name + " revenue paid " + unit));
  EXPECT_DOUBLE_EQ(sdk.testAd()->secondsLeft, kAdSeconds - 2.0);

  switch (c.ending) {
    case Ending::PlayerCloses:
      sdk.closeTestAd();
      break;
    case Ending::PlayerSkipsToEnd:
      sdk.finishTestAd();
      break;
    case Ending::RunsOut:
      // Plays 6 - 2 - 0.125 = 3.875 s and leaves one step. The shared advance below then ends the
      // ad in this case and delivers the waiting events in the other two.
      sdk.advance(kAdSeconds - 2.0 - kStep);
      break;
  }
  EXPECT_THAT(events, IsEmpty());
  sdk.advance(kStep);
  EXPECT_EQ(takeEvents(), c.events);
  EXPECT_FALSE(sdk.testAd());
  EXPECT_FALSE(sdk.isFullScreenAdReady(c.format, unit)) << "a shown ad is used up";
}

// The reward comes before the dismissal, so a handler for the dismissal may already count on it.
// Interstitials give no reward even when they run to the end, and a rewarded ad that is closed
// early gives none either.
INSTANTIATE_TEST_SUITE_P(
    Endings, ShownAdEndTest,
    ::testing::Values(
        EndCase{"RewardedClosed", FullScreenAdFormat::Rewarded, Ending::PlayerCloses, {"rewarded dismissed r1"}},
        EndCase{"RewardedFinished",
                FullScreenAdFormat::Rewarded,
                Ending::PlayerSkipsToEnd,
                {"rewarded reward r1 coins 1", "rewarded dismissed r1"}},
        EndCase{"RewardedRunsOut",
                FullScreenAdFormat::Rewarded,
                Ending::RunsOut,
                {"rewarded reward r1 coins 1", "rewarded dismissed r1"}},
        EndCase{"RewardedInterstitialFinished",
                FullScreenAdFormat::RewardedInterstitial,
                Ending::PlayerSkipsToEnd,
                {"rewarded interstitial reward r1 coins 1", "rewarded interstitial dismissed r1"}},
        EndCase{"InterstitialClosed",
                FullScreenAdFormat::Interstitial,
                Ending::PlayerCloses,
                {"interstitial dismissed i1"}},
        EndCase{
            "InterstitialRunsOut", FullScreenAdFormat::Interstitial, Ending::RunsOut, {"interstitial dismissed i1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Showing uses up the loaded ad, so a new load for the same unit is accepted at once and sent as a
// second request. It finishes after 1 s while the first ad, 6 s long, is still up; readiness stays
// false until that one closes.
TEST_F(SimulatedMediationSdkTest, NextAdMayLoadWhileOneIsUpAndIsReadyOnceItCloses) {
  startSdk();
  loadAndWait(FullScreenAdFormat::Interstitial);
  sdk.showFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit);
  sdk.loadFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit);
  sdk.advance(kLoadSeconds);
  EXPECT_EQ(sdk.requests().size(), 2u);
  EXPECT_FALSE(sdk.isFullScreenAdReady(FullScreenAdFormat::Interstitial, kInterstitialUnit)) << "an ad is up";
  sdk.closeTestAd();
  EXPECT_TRUE(sdk.isFullScreenAdReady(FullScreenAdFormat::Interstitial, kInterstitialUnit));
}

// Just one full-screen ad can be up at a time. The refused show reports its own error, leaves the
// first ad in place and does not use up the rewarded ad, which is ready again once the screen is
// free.
TEST_F(SimulatedMediationSdkTest, ShowWhileAnotherAdIsUpFailsAndKeepsTheLoadedAd) {
  startSdk();
  loadAndWait(FullScreenAdFormat::Interstitial);
  loadAndWait(FullScreenAdFormat::Rewarded);
  takeEvents();
  sdk.showFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit);
  sdk.showFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit);
  sdk.advance(0.0);
  EXPECT_THAT(takeEvents(), ElementsAre("interstitial displayed i1", "interstitial revenue paid i1",
                                        "rewarded display failed r1 AdAlreadyShowing"));
  EXPECT_EQ(sdk.testAd()->format, FullScreenAdFormat::Interstitial);
  sdk.closeTestAd();
  EXPECT_TRUE(sdk.isFullScreenAdReady(FullScreenAdFormat::Rewarded, kRewardedUnit));
}

// Guards against the end timer of the first ad, which would fire 6 s after its show. That ad is
// closed after 1 s and the next load takes 1 s, so the second is shown at 2 s and ends at 8 s.
// Advancing 4.5 s reaches 6.5 s, past the old end, with 1.5 s left.
TEST_F(SimulatedMediationSdkTest, EndOfAClosedAdDoesNotEndTheNextOne) {
  startSdk();
  loadAndWait(FullScreenAdFormat::Rewarded);
  sdk.showFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit);
  sdk.advance(1.0);
  sdk.closeTestAd();
  loadAndWait(FullScreenAdFormat::Rewarded);
  sdk.showFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit);
  takeEvents();

  sdk.advance(kAdSeconds - 1.5);  // past the end of the first ad, 4.5 s into the second
  ASSERT_TRUE(sdk.testAd());
  EXPECT_DOUBLE_EQ(sdk.testAd()->secondsLeft, 1.5);
  EXPECT_THAT(takeEvents(), ElementsAre("rewarded displayed r1", "rewarded revenue paid r1"));
}

TEST_F(SimulatedMediationSdkTest, ClickOnTheTestAdIsReported) {
  startSdk();
  loadAndWait(FullScreenAdFormat::RewardedInterstitial);
  sdk.showFullScreenAd(FullScreenAdFormat::RewardedInterstitial, kRewardedUnit);
  // Delivers the events of the show so that they can be dropped before the click.
  sdk.advance(0.0);
  takeEvents();
  sdk.clickTestAd();
  EXPECT_THAT(events, IsEmpty());
  sdk.advance(0.0);
  EXPECT_THAT(takeEvents(), ElementsAre("rewarded interstitial clicked r1"));
}

// View ads.

TEST_F(SimulatedMediationSdkTest, ViewsLoadByThemselvesAtTheirPositionsAndKeepRefreshing) {
  startSdk();
  sdk.createViewAd(ViewAdFormat::Banner, kBannerUnit, AdViewPosition::TopCenter);
  sdk.createViewAd(ViewAdFormat::MRec, kMRecUnit, AdViewPosition::BottomLeft);
  EXPECT_THAT(events, IsEmpty());
  // No load call is made for the views: creating them is enough to start their first load.
  sdk.advance(kLoadSeconds);
  EXPECT_THAT(takeEvents(), ElementsAre("banner loaded b1", "MREC loaded m1"));
  EXPECT_EQ(view(ViewAdFormat::Banner).position, AdViewPosition::TopCenter);
  EXPECT_EQ(view(ViewAdFormat::MRec).position, AdViewPosition::BottomLeft);
  EXPECT_TRUE(view(ViewAdFormat::MRec).loaded);
  // A view starts hidden, also once its ad has loaded; showing it is a separate call.
  EXPECT_FALSE(view(ViewAdFormat::MRec).visible);

  // After the refresh interval both views have sent a second request, making four, but the answers
  // still need the load latency.
  sdk.advance(kRefreshSeconds);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(sdk.requests().size(), 4u);
  sdk.advance(kLoadSeconds);
  EXPECT_THAT(takeEvents(), ElementsAre("banner loaded b1", "MREC loaded m1"));
}

TEST_F(SimulatedMediationSdkTest, ViewLoadFailuresAreReportedAndTheViewTriesAgain) {
  startSdk();
  sdk.createViewAd(ViewAdFormat::MRec, kMRecUnit, AdViewPosition::BottomLeft);
  sdk.advance(kLoadSeconds);
  sdk.setFillRate(0.0);
  // Each of these 31 s steps covers one refresh and its answer: the first finds no ad, the second
  // no network. The view goes on refreshing after a failure.
  sdk.advance(kRefreshSeconds + kLoadSeconds);
  online = false;
  sdk.advance(kRefreshSeconds + kLoadSeconds);
  EXPECT_THAT(takeEvents(),
              ElementsAre("MREC loaded m1", "MREC load failed m1 NoFill", "MREC load failed m1 NetworkError"));
  EXPECT_TRUE(view(ViewAdFormat::MRec).loaded) << "a failed refresh keeps the ad already there";
}

TEST_F(SimulatedMediationSdkTest, ViewShowsAndHidesAndPaysOnceForEachAdSeen) {
  startSdk();
  sdk.createViewAd(ViewAdFormat::Banner, kBannerUnit, AdViewPosition::TopCenter);
  sdk.advance(kLoadSeconds);
  EXPECT_THAT(takeEvents(), ElementsAre("banner loaded b1")) << "no revenue while hidden";

  // The ad was loaded while hidden, so its revenue falls due when it first becomes visible and is
  // reported with the next advance.
  sdk.showViewAd(ViewAdFormat::Banner, kBannerUnit);
  EXPECT_TRUE(view(ViewAdFormat::Banner).visible);
  EXPECT_THAT(events, IsEmpty());
  sdk.advance(0.0);
  EXPECT_THAT(takeEvents(), ElementsAre("banner revenue paid b1"));

  sdk.hideViewAd(ViewAdFormat::Banner, kBannerUnit);
  EXPECT_FALSE(view(ViewAdFormat::Banner).visible);
  sdk.showViewAd(ViewAdFormat::Banner, kBannerUnit);
  sdk.advance(0.0);
  EXPECT_THAT(takeEvents(), IsEmpty()) << "the same ad seen again";

  // The refresh brings a new ad into a view that is already visible, so it pays as soon as it
  // loads.
  sdk.advance(kRefreshSeconds + kLoadSeconds);
  EXPECT_THAT(takeEvents(), ElementsAre("banner loaded b1", "banner revenue paid b1"));
}

TEST_F(SimulatedMediationSdkTest, BannerKeepsItsBackgroundAndOnlyAVisibleAdTakesClicks) {
  startSdk();
  sdk.createViewAd(ViewAdFormat::Banner, kBannerUnit, AdViewPosition::TopCenter);
  // The view exists from creation on, so its colour can be set and read back before an ad has
  // loaded.
  sdk.setBannerBackgroundColor(kBannerUnit, {.red = 255, .green = 255, .blue = 255, .alpha = 0});
  EXPECT_EQ(view(ViewAdFormat::Banner).background.red, 255);
  EXPECT_EQ(view(ViewAdFormat::Banner).background.alpha, 0);

  sdk.showViewAd(ViewAdFormat::Banner, kBannerUnit);
  sdk.clickViewAd(ViewAdFormat::Banner, kBannerUnit);  // visible, but nothing loaded yet
  sdk.advance(kLoadSeconds);
  // Drops the load and revenue events. The click made before loading would show up here and not
  // below, so the final check covers the last two clicks.
  takeEvents();
  sdk.clickViewAd(ViewAdFormat::Banner, kBannerUnit);
  sdk.hideViewAd(ViewAdFormat::Banner, kBannerUnit);
  // This click comes after the view was hidden and is ignored. The one before it still arrives,
  // although the view was hidden before its event was delivered.
  sdk.clickViewAd(ViewAdFormat::Banner, kBannerUnit);
  sdk.advance(0.0);
  EXPECT_THAT(takeEvents(), ElementsAre("banner clicked b1"));
}

// Wrong calls are logged and change nothing: no view appears for the unknown unit, and the second
// create leaves the first view at its old position.
TEST_F(SimulatedMediationSdkTest, UnknownOrRepeatedViewsOnlyWarn) {
  startSdk();
  sdk.showViewAd(ViewAdFormat::MRec, kMRecUnit);
  EXPECT_TRUE(log.contains("no view for MREC unit m1"));
  sdk.createViewAd(ViewAdFormat::MRec, kMRecUnit, AdViewPosition::BottomLeft);
  sdk.createViewAd(ViewAdFormat::MRec, kMRecUnit, AdViewPosition::TopLeft);
  EXPECT_TRUE(log.contains("already has a view"));
  ASSERT_EQ(sdk.views().size(), 1u);
  EXPECT_EQ(sdk.views()[0].position, AdViewPosition::BottomLeft);
}

// Privacy flags.

TEST_F(SimulatedMediationSdkTest, PrivacyFlagsTravelWithLaterRequestsOnly) {
  startSdk();
  sdk.loadFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit);
  sdk.setHasUserConsent(true);
  sdk.setDoNotSell(true);
  sdk.setIsAgeRestrictedUser(true);
  sdk.loadFullScreenAd(FullScreenAdFormat::Rewarded, kRewardedUnit);
  sdk.createViewAd(ViewAdFormat::Banner, kBannerUnit, AdViewPosition::TopCenter);
  sdk.advance(kLoadSeconds);
  // Consent is withdrawn after three requests have gone out. Their records keep the flags they
  // were sent with, so each holds a copy and not the current state.
  sdk.setHasUserConsent(false);
  // Long enough for the banner's refresh, which sends the fourth request with the changed flags.
  // The interstitial at index 0 went out before any flag was set.
  sdk.advance(kRefreshSeconds);

  const PrivacyFlags none{};
  const PrivacyFlags all{.hasUserConsent = true, .doNotSell = true, .ageRestrictedUser = true};
  const PrivacyFlags withdrawn{.hasUserConsent = false, .doNotSell = true, .ageRestrictedUser = true};
  ASSERT_EQ(sdk.requests().size(), 4u);
  EXPECT_EQ(sdk.requests()[0].privacy, none);
  EXPECT_EQ(sdk.requests()[1].privacy, all);
  EXPECT_EQ(sdk.requests()[2].privacy, all);
  EXPECT_EQ(sdk.requests()[3].format, "banner");
  EXPECT_EQ(sdk.requests()[3].privacy, withdrawn);
}

}  // namespace
}  // namespace curbside::sdk
