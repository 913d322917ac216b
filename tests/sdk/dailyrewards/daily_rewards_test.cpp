/*
 * Checks the calendar rules of DailyRewards: which day is due, when a claim succeeds and what is
 * saved. Most tests move the fixture's clock and claim through claimOn(), then compare the days
 * paid with a list. The saved state is the date of the last claim and the calendar day it paid,
 * and the due day follows from these two, today's date and the length of the calendar.
 */
#include "sdk/dailyrewards/daily_rewards.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "sdk/dailyrewards/daily_rewards_fixture.h"

namespace curbside::sdk::test {
namespace {

using ::testing::ElementsAre;

class DailyRewardsTest : public DailyRewardsFixture {
 protected:
  // Claims on each date in turn and returns the days paid (0 where nothing was due).
  std::vector<int> claimOn(std::initializer_list<std::int64_t> dates) {
    std::vector<int> paid;
    for (std::int64_t date : dates) {
      setDate(date);
      // Read before the claim, since a successful claim leaves nothing due and dueDay() then
      // returns 0.
      const int due = rewards().dueDay();
      paid.push_back(rewards().claim() ? due : 0);
    }
    return paid;
  }
};

TEST_F(DailyRewardsTest, OneClaimADayWalksTheCalendarAndStartsAgainAfterItsEnd) {
  // The second claim on date 100 pays nothing. Date 102 pays day 3, the last, so date 103 begins
  // again at day 1.
  EXPECT_THAT(claimOn({100, 100, 101, 102, 103, 104}), ElementsAre(1, 0, 2, 3, 1, 2));
  EXPECT_THAT(hook().days, ElementsAre(1, 2, 3, 1, 2)) << "the claim event carries the day";
}

TEST_F(DailyRewardsTest, MissedDayStartsTheCalendarAgain) {
  // Date 102 is skipped: on 103 the last claim is two dates back, so day 1 is due instead of day
  // 3.
  EXPECT_THAT(claimOn({100, 101, 103, 104}), ElementsAre(1, 2, 1, 2));
}

TEST_F(DailyRewardsTest, ClockSetBackGivesNothingUntilTheDateAfterTheLastClaim) {
  // Dates 95 and 99 lie before the last claim on 100 and neither pay nor change it, so 101 still
  // counts as the next date and pays day 2.
  EXPECT_THAT(claimOn({100, 95, 99, 100, 101}), ElementsAre(1, 0, 0, 0, 2));
}

TEST_F(DailyRewardsTest, NewDayBeginsAtMidnightAndTheWaitCountsDownToIt) {
  now = 100 * kDay + 22 * 3600;  // 22:00
  ASSERT_TRUE(rewards().claim());
  EXPECT_EQ(rewards().dueDay(), 0);
  EXPECT_EQ(rewards().secondsUntilNextReward(), 2 * 3600);
  // The last second of date 100: the claim made at 22:00 still blocks, although the next second
  // brings day 2.
  now = 101 * kDay - 1;
  EXPECT_EQ(rewards().dueDay(), 0);
  EXPECT_EQ(rewards().secondsUntilNextReward(), 1);
  now = 101 * kDay;
  EXPECT_EQ(rewards().dueDay(), 2);
  EXPECT_EQ(rewards().secondsUntilNextReward(), 0);
}

TEST_F(DailyRewardsTest, ClaimsAreSavedUnderTheirOwnKeysAndOutliveARestart) {
  claimOn({100, 101});
  restartEngine();
  openScene();
  setDate(101);
  // The claim of date 101 is known to the new engine, so the same date pays nothing again.
  EXPECT_EQ(rewards().dueDay(), 0);
  setDate(102);
  EXPECT_EQ(rewards().dueDay(), 3);
  EXPECT_EQ(engine().preferences().getInt(DailyRewards::kLastClaimDateKey), 101);
  EXPECT_EQ(engine().preferences().getInt(DailyRewards::kLastClaimedDayKey), 2);
}

TEST_F(DailyRewardsTest, NothingIsClaimedWhileNobodyPaysIt) {
  // Disabling the hook unsubscribes it, which leaves the claim event without a handler. The claim
  // is then refused before anything is saved, so day 1 stays due.
  hook().setEnabled(false);
  EXPECT_FALSE(rewards().claim());
  EXPECT_EQ(rewards().dueDay(), 1);
  EXPECT_FALSE(engine().preferences().hasKey(DailyRewards::kLastClaimDateKey));
  EXPECT_TRUE(engine().log().contains("Daily reward of day 1 not claimed: nothing pays it yet"));
}

TEST_F(DailyRewardsTest, RewardLookupCoversTheCalendarOnly) {
  EXPECT_EQ(rewards().rewardOf(2), (DailyReward{"coins", 250, "coins_large"}));
  EXPECT_EQ(rewards().rewardOf(3).unit, "Mystery box");
  EXPECT_THROW(rewards().rewardOf(0), std::out_of_range);
  EXPECT_THROW(rewards().rewardOf(4), std::out_of_range);
}

TEST_F(DailyRewardsTest, ShorterCalendarThanTheSavedDayStartsAgain) {
  claimOn({100, 101, 102});
  // The saved day is 3, beyond the two days that remain, so the next date gets day 1.
  rewards().rewards.resize(2);
  setDate(103);
  EXPECT_EQ(rewards().dueDay(), 1);
}

TEST_F(DailyRewardsTest, EmptyCalendarHasNothingDue) {
  rewards().rewards.clear();
  EXPECT_EQ(rewards().dueDay(), 0);
  EXPECT_EQ(rewards().secondsUntilNextReward(), 0);
  EXPECT_FALSE(rewards().claim());
}

TEST_F(DailyRewardsTest, InstanceIsTheLiveComponentUntilItGoes) {
  EXPECT_EQ(DailyRewards::instance.get(), &rewards());
  // Loading the scene again replaces the component, and `instance` has to follow the new one
  // rather than be cleared by the old one's end.
  engine().scenes().loadNow("Rewards");
  EXPECT_EQ(DailyRewards::instance.get(), &rewards()) << "the new scene's component";
  scene().find("DailyRewards")->destroyNow();
  EXPECT_FALSE(DailyRewards::instance);
}

}  // namespace
}  // namespace curbside::sdk::test
