/*
 * Maps the scenes' ad requests onto the single ads manager through forward, which takes the
 * manager's operation as a member pointer. initializeSDK goes its own way, because it has state to
 * check and set.
 */
#include "game/services/kelvo_ad_handler.h"

#include "game/services/analytics.h"
#include "game/services/mob_ads_network.h"
#include "game/state/game_constants.h"

namespace curbside::game {

// The instance is looked up on each call, and a request made without a manager is dropped, not
// queued for later.
void KelvoAdHandler::forward(void (MobAdsNetwork::*operation)()) {
  if (MobAdsNetwork* manager = MobAdsNetwork::instance.get()) (manager->*operation)();
}

void KelvoAdHandler::initializeSDK(bool consent) {
  GameConstants& state = GameConstants::get();
  MobAdsNetwork* manager = MobAdsNetwork::instance.get();
  if (state.firstTimeAdCheck || !manager) return;
  state.firstTimeAdCheck = true;
  // Stored before the start, because the manager's setGDPR reads it once the SDK has initialized.
  manager->consentSet = consent;
  manager->InitializeAds();
  Analytics::initialize(true);
}

void KelvoAdHandler::showBanner() { forward(&MobAdsNetwork::showBanner); }

void KelvoAdHandler::hideBanner() { forward(&MobAdsNetwork::hideBanner); }

void KelvoAdHandler::showPlayButtonInterstitial() { forward(&MobAdsNetwork::ShowInterstitial); }

void KelvoAdHandler::showPauseMenuInterstitial() { forward(&MobAdsNetwork::ShowInterstitial); }

void KelvoAdHandler::showExitInterstitial() { forward(&MobAdsNetwork::ShowInterstitial); }

void KelvoAdHandler::showSuccessInterstitial() { forward(&MobAdsNetwork::ShowInterstitial); }

void KelvoAdHandler::showFailureInterstitial() { forward(&MobAdsNetwork::ShowInterstitial); }

void KelvoAdHandler::showPauseInterstitial() { forward(&MobAdsNetwork::ShowInterstitial); }

void KelvoAdHandler::loadRewaredVideo() { forward(&MobAdsNetwork::LoadRewardedInterstitialAd); }

// Goes to the operation that takes no callbacks, so the actions stored by ShowRewardedAd are left
// alone.
void KelvoAdHandler::showRewardedVideo() { forward(&MobAdsNetwork::ShowRewardedInterstitialAd); }

bool KelvoAdHandler::isConsoliRewardedAvailable() { return false; }

void KelvoAdHandler::showMREC() { forward(&MobAdsNetwork::showMREC); }

void KelvoAdHandler::hideMREC() { forward(&MobAdsNetwork::hideMREC); }

}  // namespace curbside::game
