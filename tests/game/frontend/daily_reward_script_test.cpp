/*
 * Follows a daily reward from the window's claim button to the saved balance. The hook starts
 * disabled and the window enables it shortly after the load; from then on it handles the claim
 * event, adds the amount to the balance, saves and rewrites the cash label. Without an enabled
 * hook a claim fails and the reward stays due. Tests that pay out therefore let 0.125 s pass
 * first.
 */
#include "game/frontend/daily_reward_script.h"

#include <gtest/gtest.h>

#include "game/frontend/frontend_fixture.h"
#include "sdk/dailyrewards/daily_rewards.h"
#include "sdk/dailyrewards/daily_rewards_window.h"
#include "sdk/dailyrewards/reward_clock.h"

namespace curbside::game::test {
namespace {

// The main menu's daily reward window: the rewards component, the window and its hook, disabled in the data.
constexpr const char* kRewardScene = R"({"objects": [
  {"id": "cash", "name": "Cash", "components": [{"type": "Text"}]},
  {"name": "DailyRewards", "components": [{"type": "DailyRewards", "rewards": [
    {"unit": "coins", "amount": 250}, {"unit": "coins", "amount": 500}]}]},
  {"id": "window", "name": "Window",
   "components": [{"type": "DailyRewardsWindow", "panel": {"ref": "panel"}, "hook": {"ref": "hook"},
                   "claimButton": {"ref": "claim"}, "openWhenDue": false},
                  {"type": "DailyRewardScript", "id": "hook", "enabled": false, "cash": {"ref": "cash"}}],
   "children": [{"id": "panel", "name": "Panel", "active": false, "children": [
     {"id": "claim", "name": "Claim", "components": [{"type": "Button",
       "onClick": [{"target": {"ref": "window"}, "operation": "claim"}]}]}]}]}
]})";

class DailyRewardScriptTest : public FrontendFixture {
 protected:
  void SetUp() override {
    FrontendFixture::SetUp();
    // Fixes the time at one hour into day 20,000, counted in seconds, so the due day cannot change
    // while a test runs. It is set before the scene loads, so the components start with this
    // clock.
    sdk::RewardClock::of(engine()).setSource([] { return std::int64_t{20'000} * 86'400 + 3600; });
    loadScene("Menu", kRewardScene);
  }
  DailyRewardScript& hook() { return component<DailyRewardScript>("Window"); }
  sdk::DailyRewards& rewards() { return component<sdk::DailyRewards>("DailyRewards"); }
  // Opens the window once the hook is live and presses claim, as the player does.
  void claimInTheWindow() {
    // The scene does not open the window by itself and its panel starts inactive, so it is opened
    // before the button in the panel is clicked.
    component<sdk::DailyRewardsWindow>("Window").open();
    component<Button>("Window/Panel/Claim").click();
  }
  float savedBalance() {
    // Reads the file through a second store, so a balance changed only in memory does not count as
    // saved; -1 stands for a missing entry.
    PreferencesStore stored(engine().settings().dataDir / "preferences.json", engine().log());
    return stored.getFloat(GameConstants::currency, -1.f);
  }
};

TEST_F(DailyRewardScriptTest, WindowEnablesTheHookAfterATenthOfASecond) {
  EXPECT_FALSE(hook().enabled());
  // One frame is 0.0625 s, short of the tenth of a second; the second frame reaches 0.125 s and
  // passes it.
  frames(1);
  EXPECT_FALSE(hook().enabled()) << "0.0625 s after the load";
  EXPECT_FALSE(rewards().claim()) << "nobody would pay it yet";
  frames(1);
  EXPECT_TRUE(hook().enabled());
}

TEST_F(DailyRewardScriptTest, ClaimAddsTheRewardToTheBalanceAndSaves) {
  preferences().setFloat(GameConstants::currency, 1000.f);
  runFor(0.125);
  claimInTheWindow();
  EXPECT_FLOAT_EQ(preferences().getFloat(GameConstants::currency), 1250.f);
  EXPECT_FLOAT_EQ(savedBalance(), 1250.f);
  EXPECT_EQ(text("Cash"), "1250");
  const auto& lines = engine().log().history();
  ASSERT_GE(lines.size(), 2u);
  // The hook logs the unit first and the amount after it, as the last two lines.
  EXPECT_EQ(lines[lines.size() - 2].text, "coins");
  EXPECT_EQ(lines.back().text, "250");
}

TEST_F(DailyRewardScriptTest, MissingBalanceCountsAsZero) {
  runFor(0.125);
  claimInTheWindow();
  EXPECT_FLOAT_EQ(preferences().getFloat(GameConstants::currency), 250.f);
  EXPECT_EQ(text("Cash"), "250");
}

TEST_F(DailyRewardScriptTest, FractionalBalanceIsShownInFullWithoutSeparators) {
  // 12499.5 + 250 gives 12749.5; the label keeps the fraction and has no thousands separator.
  preferences().setFloat(GameConstants::currency, 12499.5f);
  runFor(0.125);
  claimInTheWindow();
  EXPECT_EQ(text("Cash"), "12749.5");
}

TEST_F(DailyRewardScriptTest, DisabledHookPaysNothingAndTheRewardStaysDue) {
  preferences().setFloat(GameConstants::currency, 1000.f);
  runFor(0.125);
  hook().setEnabled(false);
  EXPECT_FALSE(rewards().claim());
  EXPECT_FLOAT_EQ(preferences().getFloat(GameConstants::currency), 1000.f);
  // The first day is still due, so the refused claim has not used the reward up.
  EXPECT_EQ(rewards().dueDay(), 1);
}

TEST_F(DailyRewardScriptTest, RepeatedEnablingStillPaysOnce) {
  runFor(0.125);
  for (int i = 0; i < 3; ++i) {
    hook().setEnabled(false);
    hook().setEnabled(true);
  }
  // Each enabling must be matched by a removal on disabling; with handlers piling up, a single
  // claim would pay 250 several times over.
  EXPECT_EQ(rewards().claimEvent().handlerCount(), 1u);
  ASSERT_TRUE(rewards().claim());
  EXPECT_FLOAT_EQ(preferences().getFloat(GameConstants::currency), 250.f);
}

}  // namespace
}  // namespace curbside::game::test
