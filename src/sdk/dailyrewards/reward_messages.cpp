/*
 * Builds the window's texts from a reward or a number of seconds, the longer messages wrapping the
 * shorter ones.
 */
#include "sdk/dailyrewards/reward_messages.h"

#include <algorithm>
#include <cstdio>

namespace curbside::sdk {

std::string rewardText(const DailyReward& reward) {
  if (reward.amount < 1) return reward.unit;
  return std::to_string(reward.amount) + " " + reward.unit;
}

std::string claimMessage(const DailyReward& reward) { return "You got " + rewardText(reward) + "!"; }

std::string comeBackMessage(std::int64_t secondsLeft) {
  return "Come back in " + timeLeftText(secondsLeft) + " for your next reward";
}

std::string timeLeftText(std::int64_t seconds) {
  const long long total = std::max<std::int64_t>(seconds, 0);
  char text[32];
  // 18189 seconds give 18189 / 3600 = 5, 303 % 60 = 3 and 18189 % 60 = 9, so "05:03:09".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  return text;
}

}  // namespace curbside::sdk
