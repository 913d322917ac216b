/*
 * Checks that RewardClock turns seconds into whole days and that its wall clock stays near UTC.
 */
#include "sdk/dailyrewards/reward_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace curbside::sdk {
namespace {

TEST(RewardClockTest, TodayCountsWholeDaysRoundedDown) {
  std::int64_t now = 0;
  RewardClock clock([&now] { return now; });
  const std::int64_t day = RewardClock::kSecondsPerDay;
  // Rounding is down, not toward zero: -1 s belongs to day -1, and so does -day, while one second
  // earlier is day -2.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 0}, {day - 1, 0}, {day, 1}, {20'000 * day + 5, 20'000}, {-1, -1}, {-day, -1}, {-day - 1, -2}};
  for (const auto& [seconds, today] : cases) {
    now = seconds;
    EXPECT_EQ(clock.today(), today) << seconds;
  }
}

TEST(RewardClockTest, WallClockIsTheLocalTimeOfNow) {
  const std::int64_t utc = std::time(nullptr);
  const std::int64_t local = RewardClock::wallClock()();
  // The extra 60 s leaves room for time passing between the two readings.
  EXPECT_LE(std::abs(local - utc), 14 * 3600 + 60) << "no time zone is further from UTC";
}

}  // namespace
}  // namespace curbside::sdk
