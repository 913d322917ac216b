/*
 * Runs the game's ads through the mediation SDK from one instance that outlives scene loads.
 * InitializeAds waits for a connection or starts the SDK, whose initialized event then hooks up
 * the handlers, requests the first full-screen ads and creates the banner and MREC. After that the
 * SDK's events drive the cycle: a failed full-screen load is retried after a growing delay, a
 * successful one resets its counter, and a dismissed ad is followed by a new load. Show requests
 * for full-screen ads use only what is already loaded. Shared state is the retry counters, the two
 * reward actions and the consent flag.
 */
#include "game/services/mob_ads_network.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "sdk/ads/ad_service.h"
#include "sdk/ads/mediation_sdk.h"

namespace curbside::game {

namespace {

using sdk::FullScreenAdFormat;
using sdk::ViewAdFormat;

// All four components are 0; InitializeBannerAds uses it so that no coloured bar is drawn behind
// the banner.
constexpr sdk::AdColor kTransparent{0, 0, 0, 0};

// Appends the name of the error code, not its number, so the texts passed in end with a colon and
// a space.
std::string withCode(std::string_view text, const sdk::AdError& error) {
  return std::string(text) + std::string(sdk::adErrorCodeName(error.code));
}

// Runs a copy: the operation may start a new rewarded request, which replaces the one running.
void runAction(const MobAdsNetwork::Action& action) {
  // An empty action is skipped, so a caller of ShowRewardedAd may leave out either one.
  if (!action) return;
  const MobAdsNetwork::Action running = action;
  running();
}

}  // namespace

// The names of the three load operations are also passed as text to callLater by way of retryLoad,
// so renaming one means changing it in both places. ShowRewardedAd is not in the list; it takes
// two actions as arguments.
void MobAdsNetwork::registerType(TypeRegistry& types) {
  types.add<MobAdsNetwork>("MobAdsNetwork")
      .field("isBannerShowing", &MobAdsNetwork::isBannerShowing)
      .field("isMRecShowing", &MobAdsNetwork::isMRecShowing)
      .field("interstitialRetryAttempt", &MobAdsNetwork::interstitialRetryAttempt)
      .field("rewardedRetryAttempt", &MobAdsNetwork::rewardedRetryAttempt)
      .field("rewardedInterstitialRetryAttempt", &MobAdsNetwork::rewardedInterstitialRetryAttempt)
      .field("consentSet", &MobAdsNetwork::consentSet)
      .field("initializedCalled", &MobAdsNetwork::initializedCalled)
      .operation("InitializeAds", &MobAdsNetwork::InitializeAds)
      .operation("setGDPR", &MobAdsNetwork::setGDPR)
      .operation("LoadInterstitial", &MobAdsNetwork::LoadInterstitial)
      .operation("ShowInterstitial", &MobAdsNetwork::ShowInterstitial)
      .operation("LoadRewardedAd", &MobAdsNetwork::LoadRewardedAd)
      .operation("LoadRewardedInterstitialAd", &MobAdsNetwork::LoadRewardedInterstitialAd)
      .operation("ShowRewardedInterstitialAd", &MobAdsNetwork::ShowRewardedInterstitialAd)
      .operation("showBanner", &MobAdsNetwork::showBanner)
      .operation("hideBanner", &MobAdsNetwork::hideBanner)
      .operation("ToggleBannerVisibility", &MobAdsNetwork::ToggleBannerVisibility)
      .operation("showMREC", &MobAdsNetwork::showMREC)
      .operation("hideMREC", &MobAdsNetwork::hideMREC)
      .operation("ToggleMRecVisibility", &MobAdsNetwork::ToggleMRecVisibility);
}

void MobAdsNetwork::onLoad() {
  // A further manager, for example from a scene that is loaded again, removes its own object.
  // Returning here keeps it from replacing the first one, which holds the retry counters and the
  // stored actions.
  if (instance) {
    object().destroy();
    return;
  }
  instance = this;
  // Without this the manager would go with its scene, and the handlers made by bind would find
  // nobody to call.
  engine().scenes().keepAcrossLoads(object());
  // The service reads the ad configuration when it is made: a bad file is reported as the game starts.
  service();
}

sdk::AdService& MobAdsNetwork::service() { return sdk::AdService::of(engine()); }

sdk::MediationSdk& MobAdsNetwork::sdk() { return service().sdk(); }

// Gives the unit ids even when there is no ad configuration: the callers then get a default-made
// AdConfig instead of dereferencing an empty optional. The fallback is static because a reference
// to it is returned.
const sdk::AdConfig& MobAdsNetwork::units() {
  static const sdk::AdConfig kAdsOff;
  const std::optional<sdk::AdConfig>& config = service().config();
  return config ? *config : kAdsOff;
}

void MobAdsNetwork::say(std::string_view text) { engine().log().info(text); }

// Turns a member function into a callback for the SDK, with the parameter types deduced from the
// handler. The handlers bound here take const references, so the event data passes through the
// lambda uncopied.
template <class... Args>
std::function<void(Args...)> MobAdsNetwork::bind(void (MobAdsNetwork::*handler)(Args...)) {
  // A Ref is captured instead of a bare `this`, because an SDK event may arrive after the manager
  // is destroyed; get() then yields null and the event is dropped.
  return [self = Ref<MobAdsNetwork>(this), handler](Args... args) {
    if (MobAdsNetwork* manager = self.get()) (manager->*handler)(args...);
  };
}

// Start-up.

void MobAdsNetwork::InitializeAds() {
  const std::optional<sdk::AdConfig>& config = service().config();
  // Nothing further happens in this case: the SDK is not started, so its initialized event never
  // sets up handlers or loads.
  if (!config) {
    say("Ads are off: the ad SDK is not started");
    return;
  }
  // Offline, the start is handed to a routine that waits and calls InitializeAds again, so this
  // check repeats until a connection is there.
  if (!engine().app().internetReachable()) {
    startRoutine(InitializeWithTimeDelay());
    return;
  }
  sdk::MediationSdk& ads = sdk();
  // Set before start(), so that the answer cannot come while nobody is listening.
  ads.setSdkInitializedCallback(bind(&MobAdsNetwork::OnSdkInitializedEvent));
  ads.setSdkKey(config->mediationSdkKey);
  // Only the masked form of the key goes to the log.
  say("Starting the ad SDK with key " + config->maskedKey());
  ads.start();
}

// Waits and then tries the start again. `initializedCalled` means that such a wait is under way,
// not that the SDK is initialized.
Routine MobAdsNetwork::InitializeWithTimeDelay() {
  // A second call during the wait ends here, so several offline starts still lead to one retry.
  if (initializedCalled) {
    co_await waitRealSeconds(0.0);
    co_return;
  }
  initializedCalled = true;
  // Real seconds, so the wait also runs while the game is paused, unlike the load retries in
  // retryLoad.
  co_await waitRealSeconds(kInitializeRetrySeconds);
  // Cleared before the new attempt: if the game is still offline, InitializeAds starts this
  // routine again, and with the flag still set that run would return at once and the retries would
  // stop.
  initializedCalled = false;
  InitializeAds();
}

// The second half of the start, run when the SDK reports that it is ready. Each Initialize step
// registers its format's handlers before requesting or creating an ad, so the first result already
// finds its handler.
void MobAdsNetwork::OnSdkInitializedEvent(const sdk::SdkConfiguration& /*configuration*/) {
  say("Ad SDK initialized");
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeRewardedInterstitialAds();
  InitializeBannerAds();
  InitializeMRecAds();
  setGDPR();
}

// Passes the consent stored by KelvoAdHandler::initializeSDK on to the SDK; the other two flags
// are fixed at false. Changing `consentSet` alone does not reach the SDK, this has to run
// afterwards.
void MobAdsNetwork::setGDPR() {
  sdk::MediationSdk& ads = sdk();
  ads.setHasUserConsent(consentSet);
  ads.setDoNotSell(false);
  ads.setIsAgeRestrictedUser(false);
}

void MobAdsNetwork::InitializeInterstitialAds() {
  // Designated initializers must keep the order in which the struct declares its members, so a new
  // handler has to be added at its declared place.
  sdk().setFullScreenAdEvents(FullScreenAdFormat::Interstitial,
                              {.onLoaded = bind(&MobAdsNetwork::OnInterstitialLoadedEvent),
                               .onLoadFailed = bind(&MobAdsNetwork::OnInterstitialFailedEvent),
                               .onDisplayFailed = bind(&MobAdsNetwork::InterstitialFailedToDisplayEvent),
                               .onDismissed = bind(&MobAdsNetwork::OnInterstitialDismissedEvent),
                               .onRevenuePaid = bind(&MobAdsNetwork::OnInterstitialRevenuePaidEvent)});
  // This first request starts the cycle; later ones come from the show, dismissal and failure
  // paths.
  LoadInterstitial();
}

// Same pattern as the interstitial, with further handlers for display, click and reward. The
// reward handler is the one that runs the action given to ShowRewardedAd.
void MobAdsNetwork::InitializeRewardedAds() {
  sdk().setFullScreenAdEvents(FullScreenAdFormat::Rewarded,
                              {.onLoaded = bind(&MobAdsNetwork::OnRewardedAdLoadedEvent),
                               .onLoadFailed = bind(&MobAdsNetwork::OnRewardedAdFailedEvent),
                               .onDisplayFailed = bind(&MobAdsNetwork::OnRewardedAdFailedToDisplayEvent),
                               .onDisplayed = bind(&MobAdsNetwork::OnRewardedAdDisplayedEvent),
                               .onClicked = bind(&MobAdsNetwork::OnRewardedAdClickedEvent),
                               .onDismissed = bind(&MobAdsNetwork::OnRewardedAdDismissedEvent),
                               .onReceivedReward = bind(&MobAdsNetwork::OnRewardedAdReceivedRewardEvent),
                               .onRevenuePaid = bind(&MobAdsNetwork::OnRewardedAdRevenuePaidEvent)});
  LoadRewardedAd();
}

// Kept apart from the rewarded format, with its own handlers, unit id and retry counter, so
// failures of one format do not lengthen the other's delay.
void MobAdsNetwork::InitializeRewardedInterstitialAds() {
  sdk().setFullScreenAdEvents(FullScreenAdFormat::RewardedInterstitial,
                              {.onLoaded = bind(&MobAdsNetwork::OnRewardedInterstitialAdLoadedEvent),
                               .onLoadFailed = bind(&MobAdsNetwork::OnRewardedInterstitialAdFailedEvent),
                               .onDisplayFailed = bind(&MobAdsNetwork::OnRewardedInterstitialAdFailedToDisplayEvent),
                               .onDisplayed = bind(&MobAdsNetwork::OnRewardedInterstitialAdDisplayedEvent),
                               .onClicked = bind(&MobAdsNetwork::OnRewardedInterstitialAdClickedEvent),
                               .onDismissed = bind(&MobAdsNetwork::OnRewardedInterstitialAdDismissedEvent),
                               .onReceivedReward = bind(&MobAdsNetwork::OnRewardedInterstitialAdReceivedRewardEvent),
                               .onRevenuePaid = bind(&MobAdsNetwork::OnRewardedInterstitialAdRevenuePaidEvent)});
  LoadRewardedInterstitialAd();
}

void MobAdsNetwork::InitializeBannerAds() {
  sdk::MediationSdk& ads = sdk();
  ads.setViewAdEvents(ViewAdFormat::Banner, {.onLoaded = bind(&MobAdsNetwork::OnBannerAdLoadedEvent),
                                             .onLoadFailed = bind(&MobAdsNetwork::OnBannerAdFailedEvent),
                                             .onClicked = bind(&MobAdsNetwork::OnBannerAdClickedEvent),
                                             .onRevenuePaid = bind(&MobAdsNetwork::OnBannerAdRevenuePaidEvent)});
  // Creating the view is enough here: no show call follows, because OnBannerAdLoadedEvent shows
  // the banner when it has content.
  ads.createViewAd(ViewAdFormat::Banner, units().bannerAdUnitId, sdk::AdViewPosition::TopCenter);
  ads.setBannerBackgroundColor(units().bannerAdUnitId, kTransparent);
}

void MobAdsNetwork::InitializeMRecAds() {
  sdk::MediationSdk& ads = sdk();
  ads.setViewAdEvents(ViewAdFormat::MRec, {.onLoaded = bind(&MobAdsNetwork::OnMRecAdLoadedEvent),
                                           .onLoadFailed = bind(&MobAdsNetwork::OnMRecAdFailedEvent),
                                           .onClicked = bind(&MobAdsNetwork::OnMRecAdClickedEvent),
                                           .onRevenuePaid = bind(&MobAdsNetwork::OnMRecAdRevenuePaidEvent)});
  // Created but not shown; it appears through showMREC or ToggleMRecVisibility.
  ads.createViewAd(ViewAdFormat::MRec, units().mRecAdUnitId, sdk::AdViewPosition::BottomLeft);
}

// Loads and shows.

void MobAdsNetwork::retryLoad(int& retryAttempt, std::string_view failureText, const sdk::AdError& error,
                              std::string_view loadOperation) {
  // Counted before the delay is worked out, so the first failure waits 2 s, the second 4 s and the
  // third 8 s, as long as the count is within kMaxBackoffExponent. Beyond that the count keeps
  // rising but the delay stays the same. The counter is a reference to the format's own member,
  // which its loaded event sets back to 0.
  ++retryAttempt;
  const auto delay = static_cast<float>(std::pow(2.0, std::min(kMaxBackoffExponent, retryAttempt)));
  say(withCode(failureText, error));
  // Scaled time: the wait stands still while the game is paused.
  callLater(loadOperation, delay, TimeDomain::Scaled);
}

void MobAdsNetwork::LoadInterstitial() {
  say("Loading Interstitial Ad...");
  sdk().loadFullScreenAd(FullScreenAdFormat::Interstitial, units().interstitialAdUnitId);
}

// An ad that is not ready is not waited for: the request is dropped, and a load already under way
// does not show it later.
void MobAdsNetwork::ShowInterstitial() {
  sdk::MediationSdk& ads = sdk();
  if (!ads.isFullScreenAdReady(FullScreenAdFormat::Interstitial, units().interstitialAdUnitId)) {
    say("Interstitial Ad Not Ready...");
    return;
  }
  say("Showing Interstitial Ad...");
  ads.showFullScreenAd(FullScreenAdFormat::Interstitial, units().interstitialAdUnitId);
  LoadInterstitial();
}

void MobAdsNetwork::LoadRewardedAd() {
  say("Loading Rewarded Ad...");
  sdk().loadFullScreenAd(FullScreenAdFormat::Rewarded, units().rewardedAdUnitId);
}

// Shows a rewarded ad, or a rewarded interstitial if only that is ready. Both actions are stored
// before anything is shown, because the reward event arrives later and reads them from the
// members; each call replaces the earlier pair.
void MobAdsNetwork::ShowRewardedAd(Action Success, Action Fail) {
  successAction = std::move(Success);
  failAction = std::move(Fail);
  sdk::MediationSdk& ads = sdk();
  if (ads.isFullScreenAdReady(FullScreenAdFormat::Rewarded, units().rewardedAdUnitId)) {
    ads.showFullScreenAd(FullScreenAdFormat::Rewarded, units().rewardedAdUnitId);
    say("Showing Rewarded Ad...");
    return;
  }
  if (ads.isFullScreenAdReady(FullScreenAdFormat::RewardedInterstitial, units().rewardedInterstitialAdUnitId)) {
    ads.showFullScreenAd(FullScreenAdFormat::RewardedInterstitial, units().rewardedInterstitialAdUnitId);
    say("Showing Rewarded Int Ad...");
    return;
  }
  say("Rewarded Ad Not Ready...");
  // With neither format ready, the fail action runs before ShowRewardedAd returns, so a caller
  // must have its own state in order before calling.
  runAction(failAction);
}

// Logs the same text as LoadRewardedAd; the loaded and failed events are what tell the two formats
// apart in the log.
void MobAdsNetwork::LoadRewardedInterstitialAd() {
  say("Loading Rewarded Ad...");
  sdk().loadFullScreenAd(FullScreenAdFormat::RewardedInterstitial, units().rewardedInterstitialAdUnitId);
}

// Requests no new load itself: the dismissal or display failure event does that once this ad is
// finished.
void MobAdsNetwork::ShowRewardedInterstitialAd() {
  sdk::MediationSdk& ads = sdk();
  if (!ads.isFullScreenAdReady(FullScreenAdFormat::RewardedInterstitial, units().rewardedInterstitialAdUnitId)) {
    say("Rewarded Ad Not Ready...");
    return;
  }
  say("Showing Rewarded Ad...");
  ads.showFullScreenAd(FullScreenAdFormat::RewardedInterstitial, units().rewardedInterstitialAdUnitId);
}

void MobAdsNetwork::showBanner() { sdk().showViewAd(ViewAdFormat::Banner, units().bannerAdUnitId); }

void MobAdsNetwork::hideBanner() { sdk().hideViewAd(ViewAdFormat::Banner, units().bannerAdUnitId); }

// The flag is flipped after the branch has used it: from false, a call shows the banner and leaves
// true, and the next call hides it.
void MobAdsNetwork::ToggleBannerVisibility() {
  if (isBannerShowing) {
    hideBanner();
  } else {
    showBanner();
  }
  isBannerShowing = !isBannerShowing;
}

void MobAdsNetwork::showMREC() { sdk().showViewAd(ViewAdFormat::MRec, units().mRecAdUnitId); }

void MobAdsNetwork::hideMREC() { sdk().hideViewAd(ViewAdFormat::MRec, units().mRecAdUnitId); }

void MobAdsNetwork::ToggleMRecVisibility() {
  if (isMRecShowing) {
    hideMREC();
  } else {
    showMREC();
  }
  isMRecShowing = !isMRecShowing;
}

// Interstitial events.

void MobAdsNetwork::OnInterstitialLoadedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Interstitial loaded");
  // Starts the backoff afresh: after three failures and this success, the next failure waits 2 s
  // again, not 16 s.
  interstitialRetryAttempt = 0;
}

void MobAdsNetwork::OnInterstitialFailedEvent(const std::string& /*unitId*/, const sdk::AdError& error) {
  retryLoad(interstitialRetryAttempt, "Interstitial failed to load with error code: ", error, "LoadInterstitial");
}

void MobAdsNetwork::InterstitialFailedToDisplayEvent(const std::string& /*unitId*/, const sdk::AdError& error,
                                                     const sdk::AdInfo& /*ad*/) {
  say(withCode("Interstitial failed to display with error code: ", error));
  // Loads at once and leaves the retry counter alone, since the backoff is meant for failed loads,
  // not failed displays.
  LoadInterstitial();
}

void MobAdsNetwork::OnInterstitialDismissedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Interstitial dismissed");
  LoadInterstitial();
}

// The ad info is not read; like the revenue events of the other formats, this one leaves only a
// log line.
void MobAdsNetwork::OnInterstitialRevenuePaidEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Interstitial revenue paid");
}

// Rewarded events.

void MobAdsNetwork::OnRewardedAdLoadedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
}

void MobAdsNetwork::OnRewardedAdFailedEvent(const std::string& /*unitId*/, const sdk::AdError& error) {
  retryLoad(rewardedRetryAttempt, "Rewarded ad failed to load with error code: ", error, "LoadRewardedAd");
}

void MobAdsNetwork::OnRewardedAdFailedToDisplayEvent(const std::string& /*unitId*/, const sdk::AdError& error,
                                                     const sdk::AdInfo& /*ad*/) {
  say(withCode("Rewarded ad failed to display with error code: ", error));
  // Replaces the ad that could not be shown, again without a delay.
  LoadRewardedAd();
}

void MobAdsNetwork::OnRewardedAdDisplayedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded ad displayed");
}

void MobAdsNetwork::OnRewardedAdClickedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded ad clicked");
}

void MobAdsNetwork::OnRewardedAdDismissedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded ad dismissed");
  // The dismissal keeps the cycle going: without this load, no rewarded ad would be ready for the
  // next request.
  LoadRewardedAd();
}

// The amount and type in the SDK's reward are ignored; what the player gets is decided by the
// action the caller stored.
void MobAdsNetwork::OnRewardedAdReceivedRewardEvent(const std::string& /*unitId*/, const sdk::AdReward& /*reward*/,
                                                    const sdk::AdInfo& /*ad*/) {
  say("Rewarded ad received reward");
  runAction(successAction);
}

void MobAdsNetwork::OnRewardedAdRevenuePaidEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded ad revenue paid");
}

// Rewarded interstitial events.

void MobAdsNetwork::OnRewardedInterstitialAdLoadedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded interstitial ad loaded");
  rewardedInterstitialRetryAttempt = 0;
}

void MobAdsNetwork::OnRewardedInterstitialAdFailedEvent(const std::string& /*unitId*/, const sdk::AdError& error) {
  // Passes its own counter and operation name, so the retry repeats the load of this format only.
  retryLoad(rewardedInterstitialRetryAttempt, "Rewarded interstitial ad failed to load with error code: ", error,
            "LoadRewardedInterstitialAd");
}

void MobAdsNetwork::OnRewardedInterstitialAdFailedToDisplayEvent(const std::string& /*unitId*/,
                                                                 const sdk::AdError& error, const sdk::AdInfo& /*ad*/) {
  say(withCode("Rewarded interstitial ad failed to display with error code: ", error));
  LoadRewardedInterstitialAd();
}

void MobAdsNetwork::OnRewardedInterstitialAdDisplayedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded interstitial ad displayed");
}

void MobAdsNetwork::OnRewardedInterstitialAdClickedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded interstitial ad clicked");
}

void MobAdsNetwork::OnRewardedInterstitialAdDismissedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded interstitial ad dismissed");
  // ShowRewardedInterstitialAd relies on this load to have an ad ready the next time.
  LoadRewardedInterstitialAd();
}

void MobAdsNetwork::OnRewardedInterstitialAdReceivedRewardEvent(const std::string& /*unitId*/,
                                                                const sdk::AdReward& /*reward*/,
                                                                const sdk::AdInfo& /*ad*/) {
  say("Rewarded interstitial ad received reward");
}

void MobAdsNetwork::OnRewardedInterstitialAdRevenuePaidEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Rewarded interstitial ad revenue paid");
}

// View events. A banner is shown each time it loads; an MREC only when asked.

void MobAdsNetwork::OnBannerAdLoadedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Banner ad loaded");
  showBanner();
}

// Logged only: retryLoad and its counters serve the three full-screen formats, not the banner or
// the MREC.
void MobAdsNetwork::OnBannerAdFailedEvent(const std::string& /*unitId*/, const sdk::AdError& error) {
  say(withCode("Banner ad failed to load with error code: ", error));
}

void MobAdsNetwork::OnBannerAdClickedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Banner ad clicked");
}

void MobAdsNetwork::OnBannerAdRevenuePaidEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("Banner ad revenue paid");
}

void MobAdsNetwork::OnMRecAdLoadedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("MRec ad loaded");
}

// As with the banner, no new load is requested from here.
void MobAdsNetwork::OnMRecAdFailedEvent(const std::string& /*unitId*/, const sdk::AdError& error) {
  say(withCode("MRec ad failed to load with error code: ", error));
}

void MobAdsNetwork::OnMRecAdClickedEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("MRec ad clicked");
}

void MobAdsNetwork::OnMRecAdRevenuePaidEvent(const std::string& /*unitId*/, const sdk::AdInfo& /*ad*/) {
  say("MRec ad revenue paid");
}

}  // namespace curbside::game
