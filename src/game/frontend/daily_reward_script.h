#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "sdk/dailyrewards/claim_event.h"

namespace curbside {
class Text;
class TypeRegistry;
}  // namespace curbside

namespace curbside::sdk {
class DailyRewards;
}

namespace curbside::game {

// Turns a daily-reward claim into coins. While enabled it handles the claim event of sdk::DailyRewards::instance
// (one subscription per enable, removed at each disable, so a claim pays once however often it was enabled
// before); the daily rewards window enables it 0.1 s after the window loads, and the scene has it disabled until
// then. A claim adds the day's amount to "currency", shows the new balance in `cash` and saves.
class DailyRewardScript : public Behaviour {
 public:
  Ref<Text> cash;

  void onEnable() override;
  void onDisable() override;

  void OnClaimPrizeDailyRewards(int day);

  static void registerType(TypeRegistry& types);

 private:
  Ref<sdk::DailyRewards> source_;
  sdk::ClaimEvent::Subscription subscription_ = 0;
};

}  // namespace curbside::game
