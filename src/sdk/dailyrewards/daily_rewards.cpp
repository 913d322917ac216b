#include "sdk/dailyrewards/daily_rewards.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/type_builder.h"
#include "sdk/dailyrewards/reward_clock.h"

namespace curbside::sdk {

const DailyReward& DailyRewards::rewardOf(int day) const {
  if (day < 1 || day > static_cast<int>(rewards.size())) {
    throw std::out_of_range("the reward calendar has no day " + std::to_string(day));
  }
  return rewards[static_cast<std::size_t>(day - 1)];
}

int DailyRewards::dueDay() const {
  const int days = static_cast<int>(rewards.size());
  if (days == 0) return 0;
  const std::optional<LastClaim> last = lastClaim();
  if (!last) return 1;
  const std::int64_t today = clock().today();
  if (today <= last->date) return 0;
  const bool nextDate = today == last->date + 1;
  // A saved day outside the calendar (the calendar grew shorter since) starts the run again.
  const bool runGoesOn = nextDate && last->day >= 1 && last->day < days;
  return runGoesOn ? last->day + 1 : 1;
}

int DailyRewards::daysClaimedInRun() const {
  const int due = dueDay();
  if (due > 0) return due - 1;
  const std::optional<LastClaim> last = lastClaim();
  return last ? last->day : 0;
}

std::int64_t DailyRewards::secondsUntilNextReward() const {
  if (rewards.empty() || dueDay() > 0) return 0;
  // Nothing due means a claim on or after today's date: the next reward comes with the date after it.
  return (lastClaim()->date + 1) * RewardClock::kSecondsPerDay - clock().now();
}

bool DailyRewards::claim() {
  const int day = dueDay();
  if (day == 0) return false;
  if (claimEvent_.handlerCount() == 0) {
    engine().log().info("Daily reward of day " + std::to_string(day) + " not claimed: nothing pays it yet");
    return false;
  }
  PreferencesStore& preferences = engine().preferences();
  preferences.setInt(kLastClaimDateKey, static_cast<int>(clock().today()));
  preferences.setInt(kLastClaimedDayKey, day);
  claimEvent_.raise(day);
  preferences.save();
  return true;
}

std::optional<DailyRewards::LastClaim> DailyRewards::lastClaim() const {
  const PreferencesStore& preferences = engine().preferences();
  if (!preferences.hasKey(kLastClaimDateKey)) return std::nullopt;
  return LastClaim{preferences.getInt(kLastClaimDateKey), preferences.getInt(kLastClaimedDayKey)};
}

RewardClock& DailyRewards::clock() const { return RewardClock::of(engine()); }

void DailyRewards::onLoad() {
  // Made now: a claim may come from inside a frame step, where adding an engine system is not allowed.
  clock();
  if (!instance) instance = this;
}

void DailyRewards::onDestroy() {
  if (instance == this) instance = nullptr;
}

void DailyRewards::registerType(TypeRegistry& types) {
  types.add<DailyRewards>("DailyRewards").field("rewards", &DailyRewards::rewards);
}

}  // namespace curbside::sdk
