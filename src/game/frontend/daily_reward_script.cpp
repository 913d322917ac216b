/*
 * Pays a claimed daily reward into the stored coin balance, listening for claims only between
 * enable and disable.
 */
#include "game/frontend/daily_reward_script.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/type_builder.h"
#include "engine/ui/text.h"
#include "game/frontend/coin_text.h"
#include "game/state/game_constants.h"
#include "sdk/dailyrewards/daily_rewards.h"

namespace curbside::game {

void DailyRewardScript::onEnable() {
  // The source is kept so that onDisable unsubscribes from the very object subscribed to here,
  // whatever the static instance refers to by then.
  source_ = sdk::DailyRewards::instance;
  if (!source_) return;
  subscription_ = source_->claimEvent().subscribe([self = Ref<DailyRewardScript>(this)](int day) {
    if (self) self->OnClaimPrizeDailyRewards(day);
  });
}

void DailyRewardScript::onDisable() {
  if (source_) source_->claimEvent().unsubscribe(subscription_);
  source_ = nullptr;
}

void DailyRewardScript::OnClaimPrizeDailyRewards(int day) {
  const sdk::DailyReward& reward = sdk::DailyRewards::instance->rewardOf(day);
  Log& log = engine().log();
  log.info(reward.unit);
  log.info(std::to_string(reward.amount));
  PreferencesStore& preferences = engine().preferences();
  // A missing balance counts as 0. With 1250 stored and a reward of 500, the sum 1750 is stored,
  // shown as "1750" without a comma, and then saved, so the save includes the new balance.
  const float balance = preferences.getFloat(GameConstants::currency, 0.f) + static_cast<float>(reward.amount);
  preferences.setFloat(GameConstants::currency, balance);
  cash->text = decimalCoinText(balance);
  preferences.save();
}

void DailyRewardScript::registerType(TypeRegistry& types) {
  types.add<DailyRewardScript>("DailyRewardScript")
      .field("cash", &DailyRewardScript::cash)
      .operation("OnClaimPrizeDailyRewards", &DailyRewardScript::OnClaimPrizeDailyRewards);
}

}  // namespace curbside::game
