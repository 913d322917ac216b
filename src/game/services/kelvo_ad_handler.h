#pragma once

namespace curbside::game {

class MobAdsNetwork;

// The one entry point through which scene code asks for ads: one operation per placement (a moment at which an
// ad may appear), each forwarded to MobAdsNetwork::instance. Several placements share one manager operation.
//
// Every operation expects the manager to be loaded. Before it is (or after it is gone) they do nothing, and
// initializeSDK then leaves the start unrequested, so that a later call can still start the ads.
class KelvoAdHandler {
 public:
  KelvoAdHandler() = delete;

  // Starts the ad service with the player's consent, at most once per process (GameConstants::firstTimeAdCheck):
  // later calls, with either value, change nothing. A declined consent still starts it, with consent false.
  static void initializeSDK(bool consent);

  static void showBanner();
  // A later banner load shows the banner again.
  static void hideBanner();

  // The interstitial placements: each shows the one interstitial when it is ready and otherwise only logs.
  static void showPlayButtonInterstitial();
  static void showPauseMenuInterstitial();
  static void showExitInterstitial();
  static void showSuccessInterstitial();
  static void showFailureInterstitial();
  static void showPauseInterstitial();

  // The rewarded interstitial, with no success or failure operation.
  static void loadRewaredVideo();
  static void showRewardedVideo();
  // Always false; asks nothing of the manager.
  static bool isConsoliRewardedAvailable();

  static void showMREC();
  static void hideMREC();

 private:
  static void forward(void (MobAdsNetwork::*operation)());
};

}  // namespace curbside::game
