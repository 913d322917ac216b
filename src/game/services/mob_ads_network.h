#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"
#include "sdk/ads/ad_events.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::sdk {
struct AdConfig;
class AdService;
class MediationSdk;
struct SdkConfiguration;
}  // namespace curbside::sdk

namespace curbside::game {

// The one owner of the ad mediation SDK for the life of the process. It starts the SDK once the device is online,
// keeps the interstitial, rewarded and rewarded-interstitial ads loaded (retrying failed loads with a back-off),
// sets up the banner and MREC views, shows ads on request and routes a rewarded request's outcome to the caller.
//
// The first manager loaded becomes `instance` and moves its scene object to the objects that survive scene loads;
// a manager loaded while one is live destroys its own scene object at the end of the frame and does nothing else.
// Scene code reaches it through KelvoAdHandler; only the gameplay scene's rewarded request calls ShowRewardedAd
// directly. Every SDK callback arrives on the main thread at step 1 of a frame (the ad service's pump).
//
// Unit ids and the SDK key come from the ad service's configuration; with none, ads stay off: the SDK is never
// started and every show request reports that its ad is not ready.
class MobAdsNetwork : public Behaviour {
 public:
  using Action = std::function<void()>;

  static constexpr double kInitializeRetrySeconds = 5.0;  // real seconds between start attempts while offline
  static constexpr int kMaxBackoffExponent = 6;           // a failed load waits 2^min(6, failures) scaled seconds

  // The one live manager; empty until the first manager has loaded, and again once it is destroyed.
  static inline Ref<MobAdsNetwork> instance;

  // Used only by ToggleBannerVisibility / ToggleMRecVisibility; showBanner and the others leave them alone.
  bool isBannerShowing = false;
  bool isMRecShowing = false;
  // Consecutive load failures of each full-screen format since its last successful load.
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;
  // The player's consent, set by KelvoAdHandler before it asks for initialisation; handed over by setGDPR.
  bool consentSet = false;
  // True while a delayed start attempt is pending.
  bool initializedCalled = false;
  // The operations of the last rewarded request, replaced by each ShowRewardedAd and never cleared. They may run
  // after the caller's scene has gone, so a caller binds them through a Ref, never a raw pointer.
  Action successAction;
  Action failAction;

  static void registerType(TypeRegistry& types);

  void onLoad() override;

  // Starts the SDK when the device has any internet reachability; otherwise starts InitializeWithTimeDelay.
  void InitializeAds();
  // The delayed start: waits kInitializeRetrySeconds of real time, then InitializeAds again. A second one started
  // while one waits ends at once, so at most one attempt is pending.
  Routine InitializeWithTimeDelay();
  // Hands the SDK the privacy flags: consent as consentSet, do-not-sell and age-restricted both false.
  void setGDPR();

  void LoadInterstitial();
  // Shows the interstitial when it is ready and requests the next one at once; otherwise only logs.
  void ShowInterstitial();
  void LoadRewardedAd();
  // Shows the rewarded ad, else the rewarded interstitial, else runs Fail before returning. Success runs on each
  // reward of the rewarded ad; an ad closed early, a display failure and a rewarded interstitial's reward run
  // neither.
  void ShowRewardedAd(Action Success, Action Fail);
  void LoadRewardedInterstitialAd();
  // Shows the rewarded interstitial when it is ready; no success or failure operation is involved.
  void ShowRewardedInterstitialAd();

  void showBanner();
  void hideBanner();
  void ToggleBannerVisibility();
  void showMREC();
  void hideMREC();
  void ToggleMRecVisibility();

 private:
  sdk::AdService& service();
  sdk::MediationSdk& sdk();
  // The configured unit ids; all empty while ads are off.
  const sdk::AdConfig& units();
  void say(std::string_view text);
  // A load failure of a full-screen format: count it, log it, and call `loadOperation` again after the back-off.
  void retryLoad(int& retryAttempt, std::string_view failureText, const sdk::AdError& error,
                 std::string_view loadOperation);

  // SDK callbacks are bound through a Ref: one that arrives after this manager is gone is dropped.
  template <class... Args>
  std::function<void(Args...)> bind(void (MobAdsNetwork::*handler)(Args...));

  void OnSdkInitializedEvent(const sdk::SdkConfiguration& configuration);
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeRewardedInterstitialAds();
  void InitializeBannerAds();
  void InitializeMRecAds();

  void OnInterstitialLoadedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnInterstitialFailedEvent(const std::string& unitId, const sdk::AdError& error);
  void InterstitialFailedToDisplayEvent(const std::string& unitId, const sdk::AdError& error, const sdk::AdInfo& ad);
  void OnInterstitialDismissedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnInterstitialRevenuePaidEvent(const std::string& unitId, const sdk::AdInfo& ad);

  void OnRewardedAdLoadedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnRewardedAdFailedEvent(const std::string& unitId, const sdk::AdError& error);
  void OnRewardedAdFailedToDisplayEvent(const std::string& unitId, const sdk::AdError& error, const sdk::AdInfo& ad);
  void OnRewardedAdDisplayedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnRewardedAdClickedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnRewardedAdDismissedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnRewardedAdReceivedRewardEvent(const std::string& unitId, const sdk::AdReward& reward, const sdk::AdInfo& ad);
  void OnRewardedAdRevenuePaidEvent(const std::string& unitId, const sdk::AdInfo& ad);

  void OnRewardedInterstitialAdLoadedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnRewardedInterstitialAdFailedEvent(const std::string& unitId, const sdk::AdError& error);
  void OnRewardedInterstitialAdFailedToDisplayEvent(const std::string& unitId, const sdk::AdError& error,
                                                    const sdk::AdInfo& ad);
  void OnRewardedInterstitialAdDisplayedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnRewardedInterstitialAdClickedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnRewardedInterstitialAdDismissedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnRewardedInterstitialAdReceivedRewardEvent(const std::string& unitId, const sdk::AdReward& reward,
                                                   const sdk::AdInfo& ad);
  void OnRewardedInterstitialAdRevenuePaidEvent(const std::string& unitId, const sdk::AdInfo& ad);

  void OnBannerAdLoadedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnBannerAdFailedEvent(const std::string& unitId, const sdk::AdError& error);
  void OnBannerAdClickedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnBannerAdRevenuePaidEvent(const std::string& unitId, const sdk::AdInfo& ad);

  void OnMRecAdLoadedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnMRecAdFailedEvent(const std::string& unitId, const sdk::AdError& error);
  void OnMRecAdClickedEvent(const std::string& unitId, const sdk::AdInfo& ad);
  void OnMRecAdRevenuePaidEvent(const std::string& unitId, const sdk::AdInfo& ad);
};

}  // namespace curbside::game
