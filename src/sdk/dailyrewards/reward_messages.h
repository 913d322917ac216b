#pragma once

#include <cstdint>
#include <string>

#include "sdk/dailyrewards/daily_reward.h"

namespace curbside::sdk {

// "250 coins" for a counted prize, the unit alone ("Mystery box") for one whose amount is below 1.
std::string rewardText(const DailyReward& reward);
// "You got 250 coins!" or "You got Mystery box!".
std::string claimMessage(const DailyReward& reward);
// "Come back in 05:03:09 for your next reward".
std::string comeBackMessage(std::int64_t secondsLeft);
// Hours, minutes and seconds, two digits each at least: "05:03:09", "26:00:00"; a negative time reads 00:00:00.
std::string timeLeftText(std::int64_t seconds);

}  // namespace curbside::sdk
