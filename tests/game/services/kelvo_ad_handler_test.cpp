/*
 * Checks the static functions through which the game asks for ads, using a mocked mediation SDK.
 * They find the one live manager, pass the request to it, and do nothing when there is none.
 * Initialisation takes effect once: the first consent choice starts the SDK and reaches it after
 * the SDK reports that it is ready. Placement tests are table-driven, pairing each function with
 * the SDK call it must lead to.
 */
#include "game/services/kelvo_ad_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/services/ad_manager_fixture.h"

namespace curbside::game::test {
namespace {

using sdk::FullScreenAdFormat;
using sdk::ViewAdFormat;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

class KelvoAdHandlerTest : public AdManagerFixture {
 protected:
  // The mock goes in before a test loads a manager, so the manager's SDK calls arrive at it. Tests
  // without a manager use it to prove that no call is made.
  KelvoAdHandlerTest() : sdk(installMock()) {}

  NiceMock<MockMediationSdk>& sdk;
};

// --- Initialisation, once per process.

class KelvoAdHandlerInitializeTest : public KelvoAdHandlerTest, public ::testing::WithParamInterface<bool> {};

// Run for both values, so the result cannot come from a default: with `first` false, the later
// calls with true must change nothing.
TEST_P(KelvoAdHandlerInitializeTest, FirstChoiceStartsTheSdkOnceAndIsTheConsentItReceives) {
  const bool first = GetParam();
  MobAdsNetwork& manager = loadManagerScene();
  EXPECT_CALL(sdk, start()).Times(1);
  EXPECT_CALL(sdk, setHasUserConsent(first)).Times(1);
  // Without this, a consent call carrying the later, opposite choice would pass unnoticed, since
  // the mock is a NiceMock.
  EXPECT_CALL(sdk, setHasUserConsent(!first)).Times(0);

  KelvoAdHandler::initializeSDK(first);
  EXPECT_TRUE(GameConstants::get().firstTimeAdCheck);
  // The opposite choice comes while the SDK is still starting, when consentSet could still be
  // overwritten.
  KelvoAdHandler::initializeSDK(!first);
  EXPECT_EQ(manager.consentSet, first);

  // The manager hands consentSet to the SDK when this report arrives. The call after it checks
  // that a ready SDK is not started or given consent again.
  sdk.reportInitialized();
  KelvoAdHandler::initializeSDK(!first);
}

INSTANTIATE_TEST_SUITE_P(Consent, KelvoAdHandlerInitializeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Accepted" : "Declined"; });

TEST_F(KelvoAdHandlerTest, InitializeBeforeAnyManagerIsLoadedLeavesTheStartToALaterCall) {
  EXPECT_CALL(sdk, start()).Times(0);
  KelvoAdHandler::initializeSDK(true);
  // The flag has to stay false when no manager took the request, or the later call would count as
  // a repeat and never start the SDK.
  EXPECT_FALSE(GameConstants::get().firstTimeAdCheck);
  ::testing::Mock::VerifyAndClearExpectations(&sdk);

  loadManagerScene();
  EXPECT_CALL(sdk, start()).Times(1);
  KelvoAdHandler::initializeSDK(true);
  EXPECT_TRUE(GameConstants::get().firstTimeAdCheck);
}

// --- Placements.

struct Placement {
  const char* name;
  void (*call)();
};

// Six names for one interstitial: each must show the same format and unit.
const Placement kInterstitialPlacements[] = {
    {"PlayButton", &KelvoAdHandler::showPlayButtonInterstitial},
    {"PauseMenu", &KelvoAdHandler::showPauseMenuInterstitial},
    {"Exit", &KelvoAdHandler::showExitInterstitial},
    {"Success", &KelvoAdHandler::showSuccessInterstitial},
    {"Failure", &KelvoAdHandler::showFailureInterstitial},
    {"Pause", &KelvoAdHandler::showPauseInterstitial},
};

class KelvoAdHandlerInterstitialTest : public KelvoAdHandlerTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(KelvoAdHandlerInterstitialTest, ShowsTheOneInterstitialWhenReadyAndOtherwiseOnlyLogs) {
  runningManager(sdk);
  // No ad has been made ready at this point, so the first call must end in the log line without a
  // show.
  EXPECT_CALL(sdk, showFullScreenAd(_, _)).Times(0);
  GetParam().call();
  EXPECT_TRUE(logged("Interstitial Ad Not Ready..."));
  ::testing::Mock::VerifyAndClearExpectations(&sdk);

  // The expectation of no show was cleared just above; otherwise the show expected next would
  // conflict with it.
  ON_CALL(sdk, isFullScreenAdReady(FullScreenAdFormat::Interstitial, kInterstitialUnit)).WillByDefault(Return(true));
  EXPECT_CALL(sdk, showFullScreenAd(FullScreenAdFormat::Interstitial, kInterstitialUnit)).Times(1);
  GetParam().call();
}

INSTANTIATE_TEST_SUITE_P(Placements, KelvoAdHandlerInterstitialTest, ::testing::ValuesIn(kInterstitialPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForwardCase {
  const char* name;
  void (*call)();
  // Takes the mock as an argument because the table is built before a test has created one. An
  // expectation without Times() requires exactly one call.
  std::function<void(NiceMock<MockMediationSdk>&)> expect;
};

const ForwardCase kForwardCases[] = {
    {"showBanner", &KelvoAdHandler::showBanner,
     [](auto& sdk) { EXPECT_CALL(sdk, showViewAd(ViewAdFormat::Banner, kBannerUnit)); }},
    {"hideBanner", &KelvoAdHandler::hideBanner,
     [](auto& sdk) { EXPECT_CALL(sdk, hideViewAd(ViewAdFormat::Banner, kBannerUnit)); }},
    {"showMREC", &KelvoAdHandler::showMREC,
     [](auto& sdk) { EXPECT_CALL(sdk, showViewAd(ViewAdFormat::MRec, kMRecUnit)); }},
    {"hideMREC", &KelvoAdHandler::hideMREC,
     [](auto& sdk) { EXPECT_CALL(sdk, hideViewAd(ViewAdFormat::MRec, kMRecUnit)); }},
    {"loadRewaredVideo", &KelvoAdHandler::loadRewaredVideo,
     [](auto& sdk) { EXPECT_CALL(sdk, loadFullScreenAd(FullScreenAdFormat::RewardedInterstitial, kRewardedUnit)); }},
    {"showRewardedVideo", &KelvoAdHandler::showRewardedVideo,
     [](auto& sdk) {
       // The manager asks for readiness before it shows, so without this default the show would
       // not happen. This placement uses the rewarded interstitial format, not the rewarded one.
       ON_CALL(sdk, isFullScreenAdReady(FullScreenAdFormat::RewardedInterstitial, kRewardedUnit))
           .WillByDefault(Return(true));
       EXPECT_CALL(sdk, showFullScreenAd(FullScreenAdFormat::RewardedInterstitial, kRewardedUnit));
     }},
};

class KelvoAdHandlerForwardTest : public KelvoAdHandlerTest, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(KelvoAdHandlerForwardTest, ReachesTheManagerOperationOfItsPlacement) {
  runningManager(sdk);
  // Expectations have to be set before the call that meets them.
  GetParam().expect(sdk);
  GetParam().call();
}

INSTANTIATE_TEST_SUITE_P(Placements, KelvoAdHandlerForwardTest, ::testing::ValuesIn(kForwardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KelvoAdHandlerTest, ConsoliRewardedIsNeverAvailableEvenWithAnAdLoaded) {
  runningManager(sdk);
  ON_CALL(sdk, isFullScreenAdReady(_, _)).WillByDefault(Return(true));
  // The answer must be false without asking the SDK, so the ready default above has no influence.
  EXPECT_CALL(sdk, isFullScreenAdReady(_, _)).Times(0);
  EXPECT_FALSE(KelvoAdHandler::isConsoliRewardedAvailable());
}

TEST_F(KelvoAdHandlerTest, WithoutAManagerEveryPlacementDoesNothing) {
  EXPECT_CALL(sdk, showViewAd(_, _)).Times(0);
  EXPECT_CALL(sdk, hideViewAd(_, _)).Times(0);
  EXPECT_CALL(sdk, loadFullScreenAd(_, _)).Times(0);
  EXPECT_CALL(sdk, isFullScreenAdReady(_, _)).Times(0);
  for (const Placement& placement : kInterstitialPlacements) placement.call();
  for (const ForwardCase& forward : kForwardCases) forward.call();
  // An empty history means that not even the "Not Ready" lines appear, which a live manager would
  // have logged.
  EXPECT_TRUE(engine().log().history().empty());
}

}  // namespace
}  // namespace curbside::game::test
