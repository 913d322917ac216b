/*
 * Drives the daily rewards panel from the state of DailyRewards::instance. Opening, claiming,
 * enabling the hook and each frame with the panel active lead to refresh(), which reads that state
 * anew and rewrites the slots, the button and the message. The only state kept here is claimed_,
 * set by a successful claim and cleared by close().
 */
#include "sdk/dailyrewards/daily_rewards_window.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/dailyrewards/daily_rewards.h"
#include "sdk/dailyrewards/reward_day_slot.h"
#include "sdk/dailyrewards/reward_messages.h"

namespace curbside::sdk {

void DailyRewardsWindow::open() {
  panel->setActive(true);
  refresh();
}

void DailyRewardsWindow::close() {
  panel->setActive(false);
  claimed_.clear();
}

void DailyRewardsWindow::claim() {
  DailyRewards* rewards = DailyRewards::instance.get();
  if (!rewards) return;
  const int day = rewards->dueDay();
  // The day is read before claiming, so the message names the reward of the day that was due. A
  // claim that fails leaves claimed_ as it was.
  if (day > 0 && rewards->claim()) claimed_ = claimMessage(rewards->rewardOf(day));
  refresh();
}

void DailyRewardsWindow::enableHook() {
  if (hook) hook->setEnabled(true);
  if (panel->activeInHierarchy()) refresh();  // the claim button opens at once, not a frame later
}

void DailyRewardsWindow::onLoad() { callLater("enableHook", kHookDelaySeconds); }

void DailyRewardsWindow::onStart() {
  // Not at load: the rewards component may come later in the scene and load after this window.
  const DailyRewards* rewards = DailyRewards::instance.get();
  if (openWhenDue && rewards && rewards->dueDay() > 0) open();
}

void DailyRewardsWindow::onFrame() {
  if (panel->activeInHierarchy()) refresh();
}

void DailyRewardsWindow::refresh() {
  const DailyRewards* rewards = DailyRewards::instance.get();
  if (!rewards) return;
  const bool due = rewards->dueDay() > 0;
  showSlots(*rewards);
  if (claimButton) claimButton->interactable = due && rewards->claimEvent().handlerCount() > 0;
  if (!message) return;
  // The claim's message outranks the countdown; without claimed_ the next frame's refresh would
  // overwrite it.
  if (!claimed_.empty()) {
    message->text = claimed_;
  } else {
    message->text = due ? std::string() : comeBackMessage(rewards->secondsUntilNextReward());
  }
}

void DailyRewardsWindow::showSlots(const DailyRewards& rewards) {
  const int days = static_cast<int>(rewards.rewards.size());
  const int claimed = rewards.daysClaimedInRun();
  const int due = rewards.dueDay();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    const int day = static_cast<int>(i) + 1;
    slots[i]->object().setActive(day <= days);
    // Hidden slots stop here, so rewardOf() is not asked for a day past the calendar's end.
    if (day > days) continue;
    // With 2 days claimed and day 3 due, slots 0 and 1 are Claimed, slot 2 is Due and the rest
    // Later. Days start at 1, so a due day of 0 marks no slot.
    const auto state = day <= claimed ? RewardDaySlot::State::Claimed
                       : day == due   ? RewardDaySlot::State::Due
                                      : RewardDaySlot::State::Later;
    slots[i]->show(day, rewards.rewardOf(day), state);
  }
}

void DailyRewardsWindow::registerType(TypeRegistry& types) {
  types.add<DailyRewardsWindow>("DailyRewardsWindow")
      .field("panel", &DailyRewardsWindow::panel)
      .field("hook", &DailyRewardsWindow::hook)
      .field("claimButton", &DailyRewardsWindow::claimButton)
      .field("message", &DailyRewardsWindow::message)
      .field("slots", &DailyRewardsWindow::slots)
      .field("openWhenDue", &DailyRewardsWindow::openWhenDue)
      .operation("open", &DailyRewardsWindow::open)
      .operation("close", &DailyRewardsWindow::close)
      .operation("claim", &DailyRewardsWindow::claim)
      .operation("enableHook", &DailyRewardsWindow::enableHook);
}

}  // namespace curbside::sdk
