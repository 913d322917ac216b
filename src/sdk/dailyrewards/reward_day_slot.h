#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace curbside {
class Image;
class SceneObject;
class Text;
class TypeRegistry;
}  // namespace curbside

namespace curbside::sdk {

struct DailyReward;

// Where one day of the reward calendar shows in the daily rewards window: its title, picture and prize, and the
// marks of a day already claimed in this run and of the day that is due now. Every reference is optional.
class RewardDaySlot : public Component {
 public:
  enum class State { Claimed, Due, Later };

  Ref<Text> title;
  Ref<Image> picture;
  Ref<Text> prize;
  Ref<SceneObject> claimedMark;
  Ref<SceneObject> dueMark;

  // Shows `reward` as day `day` ("Day 3") in `state`.
  void show(int day, const DailyReward& reward, State state);

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::sdk
