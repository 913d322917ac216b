// The rewarded-ad rewards, the rating offer, the rewind offer and the end of a replay.
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "game/services/kelvo_ad_handler.h"
#include "game/services/mob_ads_network.h"
#include "game/state/game_constants.h"

namespace curbside::game {

namespace {

constexpr int kSkipLevelReward = 1;
constexpr int kDoubleCoinsReward = 2;

}  // namespace

void GamePlayManager::showConsoliRewardedAd(int num) {
  GameConstants::get().activeReward = num;
  // Without a live ad manager there is no ad to offer; the panel stays as it is, as after a failed ad.
  if (!MobAdsNetwork::instance) return;
  // The ad may finish after this scene has gone: the operations hold the manager through a Ref.
  Ref<GamePlayManager> self(this);
  MobAdsNetwork::instance->ShowRewardedAd(
      [self] {
        if (self) self->testReward();
      },
      [self] {
        if (self) self->failure();
      });
}

void GamePlayManager::testReward() {
  switch (GameConstants::get().activeReward) {
    case kDoubleCoinsReward:
      payDoubleReward();
      break;
    case kSkipLevelReward:
      nextLevel();
      engine().preferences().save();
      continueBtn1();
      break;
    default:
      break;
  }
}

// activeLevel has already moved on to the following level, so the level just completed paid 100 x (activeLevel-1).
void GamePlayManager::payDoubleReward() {
  doubleRewardPanel->setActive(false);
  getRewardedPanel->setActive(true);
  const int extra = kCoinsPerLevel * GameConstants::get().activeLevel - kCoinsPerLevel;
  PreferencesStore& preferences = engine().preferences();
  preferences.setFloat(GameConstants::currency, preferences.getFloat(GameConstants::currency, 0.f) + extra);
  preferences.save();
  showRewardText(2 * extra);
}

void GamePlayManager::failure() {}

void GamePlayManager::loadRewardedVideo() { KelvoAdHandler::hideMREC(); }

// Every third completion offers the rating instead of the double reward, unless the player has rated already.
void GamePlayManager::toggleRatePanel(bool val) {
  if (!val) {
    rateUsPanel->setActive(false);
    doubleRewardPanel->setActive(true);
    return;
  }
  GameConstants& state = GameConstants::get();
  if (state.rateUsCount == 2) {
    if (engine().preferences().getInt(GameConstants::rateUs, 0) != 1) {
      rateUsPanel->setActive(true);
      doubleRewardPanel->setActive(false);
    }
    state.rateUsCount = 0;
    return;
  }
  ++state.rateUsCount;
  doubleRewardPanel->setActive(true);
}

void GamePlayManager::RateUs() {
  playClick();
  engine().app().openAddress(GameConstants::get().rateUsLink);
  engine().preferences().setInt(GameConstants::rateUs, 1);
  engine().preferences().save();
  toggleRatePanel(false);
}

void GamePlayManager::hintPanel() {
  PreferencesStore& preferences = engine().preferences();
  if (!preferences.hasKey(GameConstants::hintPanel)) preferences.setInt(GameConstants::hintPanel, 1);
}

void GamePlayManager::rewardedCoins() {
  KelvoAdHandler::showSuccessInterstitial();
  KelvoAdHandler::showBanner();
  KelvoAdHandler::showMREC();
  hintPanel();
}

void GamePlayManager::showMrec() {
  KelvoAdHandler::showBanner();
  KelvoAdHandler::showMREC();
  hintPanel();
}

void GamePlayManager::retryDialogOff() {
  retryPanel->setActive(false);
  GameOver();
}

}  // namespace curbside::game
