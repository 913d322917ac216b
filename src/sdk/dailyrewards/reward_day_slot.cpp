/*
 * Fills the scene objects of one calendar day from values the caller passes in. The slot keeps no
 * day or state of its own, so show() can be repeated freely.
 */
#include "sdk/dailyrewards/reward_day_slot.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/dailyrewards/daily_reward.h"
#include "sdk/dailyrewards/reward_messages.h"

namespace curbside::sdk {

void RewardDaySlot::show(int day, const DailyReward& reward, State state) {
  if (title) title->text = "Day " + std::to_string(day);
  if (picture) picture->sprite = reward.picture;
  if (prize) prize->text = rewardText(reward);
  // Both marks are set on every call, so a slot going from Due to Claimed also loses its old mark.
  if (claimedMark) claimedMark->setActive(state == State::Claimed);
  if (dueMark) dueMark->setActive(state == State::Due);
}

void RewardDaySlot::registerType(TypeRegistry& types) {
  types.add<RewardDaySlot>("RewardDaySlot")
      .field("title", &RewardDaySlot::title)
      .field("picture", &RewardDaySlot::picture)
      .field("prize", &RewardDaySlot::prize)
      .field("claimedMark", &RewardDaySlot::claimedMark)
      .field("dueMark", &RewardDaySlot::dueMark);
}

}  // namespace curbside::sdk
