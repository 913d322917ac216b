/*
 * Checks the wording of the reward texts and the HH:MM:SS form of the waiting time.
 */
#include "sdk/dailyrewards/reward_messages.h"

#include <gtest/gtest.h>

namespace curbside::sdk {
namespace {

TEST(RewardMessagesTest, NameTheAmountAndUnitOrTheUnitAlone) {
  EXPECT_EQ(claimMessage({"coins", 250, ""}), "You got 250 coins!");
  EXPECT_EQ(claimMessage({"coin", 1, ""}), "You got 1 coin!");
  EXPECT_EQ(claimMessage({"Mystery box", 0, ""}), "You got Mystery box!");
  EXPECT_EQ(rewardText({"coins", 250, ""}), "250 coins");
  // A negative amount is treated like 0: the unit stands alone.
  EXPECT_EQ(rewardText({"Mystery box", -3, ""}), "Mystery box");
}

TEST(RewardMessagesTest, ComeBackMessageGivesTheTimeLeft) {
  EXPECT_EQ(comeBackMessage(5 * 3600 + 3 * 60 + 9), "Come back in 05:03:09 for your next reward");
  EXPECT_EQ(timeLeftText(0), "00:00:00");
  EXPECT_EQ(timeLeftText(59), "00:00:59");
  // Hours don't roll over into days, so 26 hours stay 26.
  EXPECT_EQ(timeLeftText(26 * 3600), "26:00:00");
  // A wait that has already run out shows as zero, without a minus sign.
  EXPECT_EQ(timeLeftText(-5), "00:00:00");
}

}  // namespace
}  // namespace curbside::sdk
