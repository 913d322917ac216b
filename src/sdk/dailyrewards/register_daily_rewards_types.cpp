/*
 * Passes one registry to the registerType of each daily rewards type, so a single call makes them
 * all known to it.
 */
#include "sdk/dailyrewards/register_daily_rewards_types.h"

#include "sdk/dailyrewards/daily_rewards.h"
#include "sdk/dailyrewards/daily_rewards_window.h"
#include "sdk/dailyrewards/reward_day_slot.h"

namespace curbside::sdk {

void registerDailyRewardsTypes(TypeRegistry& types) {
  DailyRewards::registerType(types);
  DailyRewardsWindow::registerType(types);
  RewardDaySlot::registerType(types);
}

}  // namespace curbside::sdk
