#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class Button;
class SceneObject;
class Text;
class TypeRegistry;
}  // namespace curbside

namespace curbside::sdk {

class DailyRewards;
class RewardDaySlot;

// The daily rewards' own window over DailyRewards::instance: the calendar in its day slots, the claim button and
// one message line.
//
// kHookDelaySeconds of scaled time after the window loads, it enables `hook`, the game's behaviour that pays
// claims (the scene has it disabled). Until a handler listens to the claim event nothing would pay a claim, so the
// claim button is interactable only while a reward is due and the event has a handler.
//
// Messages: after a claim "You got 250 coins!" ("You got Mystery box!" for a prize below 1), kept until the window
// closes; while nothing is due "Come back in 05:03:09 for your next reward"; empty while a reward waits.
// The window refreshes every frame while `panel` is active; with `openWhenDue` it opens at its first activation
// when a reward is due. Every reference but `panel` may be left empty.
class DailyRewardsWindow : public Behaviour {
 public:
  static constexpr double kHookDelaySeconds = 0.1;

  Ref<SceneObject> panel;
  Ref<Behaviour> hook;
  Ref<Button> claimButton;
  Ref<Text> message;
  // Slot i shows day i + 1; slots past the end of the calendar are hidden.
  std::vector<Ref<RewardDaySlot>> slots;
  bool openWhenDue = true;

  void open();
  void close();
  // The claim button: claims the due reward and shows what it paid.
  void claim();
  void enableHook();

  void onLoad() override;
  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& types);

 private:
  void refresh();
  void showSlots(const DailyRewards& rewards);

  std::string claimed_;  // the message of the claim made since the window opened
};

}  // namespace curbside::sdk
