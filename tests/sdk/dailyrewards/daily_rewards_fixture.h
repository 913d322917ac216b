/*
 * Sets up a small game around the daily rewards for the calendar and window tests. SetUp() writes
 * a slot template and a scene to the temporary folder, and openScene() then loads the scene on an
 * engine whose reward clock reads `now`. The window enables the ClaimNotes hook shortly after the
 * load, and from then on each claim reaches `hook().days` through the claim event. The written
 * files and saved preferences stay when a test calls restartEngine(), so openScene() alone brings
 * the game back.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/register_audio_types.h"
#include "engine/core/type_builder.h"
#include "engine/ui/register_ui_types.h"
#include "sdk/dailyrewards/daily_rewards.h"
#include "sdk/dailyrewards/register_daily_rewards_types.h"
#include "sdk/dailyrewards/reward_clock.h"
#include "support/engine_fixture.h"

namespace curbside::sdk::test {

// A game-side hook as the window expects one: while enabled it handles the claim event and notes each day.
class ClaimNotes : public Behaviour {
 public:
  std::vector<int> days;

  void onEnable() override {
    // The reference is kept so that onDisable() leaves the same component's event, even if
    // `instance` has changed since. Without a live component nothing is subscribed, and the hook
    // hears nothing until it is enabled again.
    source_ = DailyRewards::instance;
    if (source_) subscription_ = source_->claimEvent().subscribe([this](int day) { days.push_back(day); });
  }
  void onDisable() override {
    if (source_) source_->claimEvent().unsubscribe(subscription_);
  }

  static void registerType(TypeRegistry& types) { types.add<ClaimNotes>("ClaimNotes"); }

 private:
  Ref<DailyRewards> source_;
  ClaimEvent::Subscription subscription_ = 0;
};

// A three-day calendar, a window with three slots, the hook (disabled, as the window enables it), and a reward
// clock the test moves by hand.
class DailyRewardsFixture : public curbside::test::EngineFixture {
 protected:
  static constexpr std::int64_t kDay = RewardClock::kSecondsPerDay;
  // A sixteenth of a second is exact in binary, so two frames add up to 0.125 s without rounding.
  static constexpr double kFrame = 0.0625;

  // Runs when engine() makes an engine, so also after each restart, and before the scene that
  // names these types is loaded.
  void registerTypes(TypeRegistry& types) override {
    registerAudioTypes(types);
    registerUiTypes(types);
    registerDailyRewardsTypes(types);
    ClaimNotes::registerType(types);
  }

  void SetUp() override {
    writeTemplate("RewardSlot", R"({"object": {"name": "Slot", "components": [
      {"type": "RewardDaySlot", "title": {"ref": "title"}, "picture": {"ref": "picture"}, "prize": {"ref": "prize"},
       "claimedMark": {"ref": "claimed"}, "dueMark": {"ref": "due"}}],
      "children": [{"id": "title", "name": "Title", "components": [{"type": "Text"}]},
                   {"id": "picture", "name": "Picture", "components": [{"type": "Image"}]},
                   {"id": "prize", "name": "Prize", "components": [{"type": "Text"}]},
                   {"id": "claimed", "name": "Claimed", "active": false},
                   {"id": "due", "name": "Due", "active": false}]}})");
    // Four slots face three rewards, so the last slot has no day to show. The third reward has an
    // amount of 0, which makes its text the unit alone.
    writeScene("Rewards", R"({"objects": [
      {"name": "DailyRewards", "components": [{"type": "DailyRewards", "rewards": [
        {"unit": "coins", "amount": 100, "picture": "coins_small"},
        {"unit": "coins", "amount": 250, "picture": "coins_large"},
        {"unit": "Mystery box", "amount": 0, "picture": "box"}]}]},
      {"id": "window", "name": "Window",
       "components": [{"type": "DailyRewardsWindow", "panel": {"ref": "panel"}, "hook": {"ref": "hook"},
                       "claimButton": {"ref": "claim"}, "message": {"ref": "message"},
                       "slots": [{"ref": "slot1"}, {"ref": "slot2"}, {"ref": "slot3"}, {"ref": "slot4"}]},
                      {"type": "ClaimNotes", "id": "hook", "enabled": false}],
       "children": [{"id": "panel", "name": "Panel", "active": false, "children": [
         {"template": "RewardSlot", "id": "slot1", "name": "Slot1"},
         {"template": "RewardSlot", "id": "slot2", "name": "Slot2"},
         {"template": "RewardSlot", "id": "slot3", "name": "Slot3"},
         {"template": "RewardSlot", "id": "slot4", "name": "Slot4"},
         {"id": "claim", "name": "Claim", "components": [{"type": "Button",
           "onClick": [{"target": {"ref": "window"}, "operation": "claim"}]}]},
         {"id": "message", "name": "Message", "components": [{"type": "Text"}]}]}]}
    ]})");
    openScene();
  }

  // Loads the scene on a fresh or restarted engine, with the test's clock; the hook is live 0.125 s later.
  void openScene() {
    // The source belongs to the engine's clock, so a restarted engine needs it set again. It reads
    // `now` at each call, so a test moves the time by assigning to that field.
    RewardClock::of(engine()).setSource([this] { return now; });
    engine().scenes().loadNow("Rewards");
    // One frame of 0.0625 s would end before the window enables the hook at a tenth of a second;
    // the second frame passes it.
    step(2, kFrame);
  }

  // Noon of day `date` since 1970.
  void setDate(std::int64_t date) { now = date * kDay + kDay / 2; }

  // Looked up anew at each call, because a reload or restart replaces the component; don't hold
  // the reference across either.
  DailyRewards& rewards() { return *scene().find("DailyRewards")->getComponent<DailyRewards>(); }
  ClaimNotes& hook() { return *scene().find("Window")->getComponent<ClaimNotes>(); }

  std::int64_t now = 20'000 * kDay + kDay / 2;
};

}  // namespace curbside::sdk::test
