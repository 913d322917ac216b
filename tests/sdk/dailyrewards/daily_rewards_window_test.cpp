/*
 * Checks what the player sees of the daily rewards: the panel opening, the slots, the claim button
 * and the message. The tests click the button or open and close the window, then read texts,
 * sprites and active flags from the scene objects. SetUp() has already run the two frames after
 * which the hook is live, so a test can claim at once, on date 20'000. After the clock moves, a
 * frame or a reopening brings the display up to date.
 */
#include "sdk/dailyrewards/daily_rewards_window.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/dailyrewards/daily_rewards_fixture.h"

namespace curbside::sdk::test {
namespace {

using ::testing::ElementsAre;

class DailyRewardsWindowTest : public DailyRewardsFixture {
 protected:
  DailyRewardsWindow& window() { return *scene().find("Window")->getComponent<DailyRewardsWindow>(); }
  SceneObject& panelPart(const std::string& path) { return *scene().find("Window/Panel/" + path); }
  Button& claimButton() { return *panelPart("Claim").getComponent<Button>(); }
  const std::string& message() { return panelPart("Message").getComponent<Text>()->text; }
  // `part` is the name of a child object in the RewardSlot template that has a Text, so "Title" or
  // "Prize".
  const std::string& slotText(int slot, const char* part) {
    return panelPart("Slot" + std::to_string(slot) + "/" + part).getComponent<Text>()->text;
  }
  bool slotMark(int slot, const char* mark) {
    return panelPart("Slot" + std::to_string(slot) + "/" + mark).activeSelf();
  }
};

TEST_F(DailyRewardsWindowTest, OpensByItselfWhenARewardIsDue) {
  EXPECT_TRUE(scene().find("Window/Panel")->activeSelf());
  EXPECT_TRUE(claimButton().interactable);
  EXPECT_EQ(message(), "");
}

TEST_F(DailyRewardsWindowTest, HookIsEnabledATenthOfASecondAfterTheLoad) {
  // Starts over because SetUp() has already passed the moment this test looks at.
  restartEngine();
  RewardClock::of(engine()).setSource([this] { return now; });
  engine().scenes().loadNow("Rewards");
  // At 0.0625 s the tenth of a second has not passed; the second frame below reaches 0.125 s.
  step(1, kFrame);
  EXPECT_FALSE(hook().enabled());
  EXPECT_FALSE(claimButton().interactable) << "nobody would pay a claim yet";
  // A click on the disabled button does nothing, so day 1 is still due afterwards.
  claimButton().click();
  EXPECT_EQ(rewards().dueDay(), 1);
  step(1, kFrame);
  EXPECT_TRUE(hook().enabled());
  EXPECT_TRUE(claimButton().interactable);
}

TEST_F(DailyRewardsWindowTest, SlotsShowTheCalendarAndWhatIsClaimed) {
  EXPECT_EQ(slotText(1, "Title"), "Day 1");
  EXPECT_EQ(slotText(2, "Prize"), "250 coins");
  EXPECT_EQ(slotText(3, "Prize"), "Mystery box");
  EXPECT_EQ(panelPart("Slot2/Picture").getComponent<Image>()->sprite, "coins_large");
  EXPECT_FALSE(panelPart("Slot4").activeSelf()) << "the calendar has three days";
  EXPECT_TRUE(slotMark(1, "Due"));
  EXPECT_FALSE(slotMark(1, "Claimed"));

  claimButton().click();
  EXPECT_TRUE(slotMark(1, "Claimed"));
  EXPECT_FALSE(slotMark(1, "Due"));
  EXPECT_FALSE(slotMark(2, "Due")) << "tomorrow's";

  setDate(20'001);
  // The window stays open over the change of date, so it takes a frame for it to mark the new day.
  step(1, kFrame);
  EXPECT_TRUE(slotMark(1, "Claimed"));
  EXPECT_TRUE(slotMark(2, "Due"));
}

TEST_F(DailyRewardsWindowTest, ClaimTellsWhatItPaidThenTheWaitUntilTheNext) {
  claimButton().click();
  EXPECT_THAT(hook().days, ElementsAre(1));
  EXPECT_EQ(message(), "You got 100 coins!");
  EXPECT_FALSE(claimButton().interactable);

  // While the window stays open it shows what was paid; closing and opening it brings up the wait
  // instead.
  window().close();
  // The clock stood at noon, so 13:00 leaves 11 hours until midnight.
  now += 3600;  // 13:00
  window().open();
  EXPECT_EQ(message(), "Come back in 11:00:00 for your next reward");
  now += 1;
  step(1, kFrame);
  EXPECT_EQ(message(), "Come back in 10:59:59 for your next reward");
}

TEST_F(DailyRewardsWindowTest, PrizeWithoutAnAmountIsNamedByItsUnit) {
  claimButton().click();
  // Date 20'000 was claimed above, so these two dates follow without a gap and pay days 2 and 3.
  for (std::int64_t date : {20'001, 20'002}) {
    window().close();
    setDate(date);
    window().open();
    claimButton().click();
  }
  EXPECT_THAT(hook().days, ElementsAre(1, 2, 3));
  EXPECT_EQ(message(), "You got Mystery box!");
}

TEST_F(DailyRewardsWindowTest, StaysClosedWhenNothingIsDue) {
  claimButton().click();
  restartEngine();
  // The clock still stands on the date of the saved claim, so the reloaded window finds nothing
  // due.
  openScene();
  EXPECT_FALSE(scene().find("Window/Panel")->activeSelf());
}

}  // namespace
}  // namespace curbside::sdk::test
