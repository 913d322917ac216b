#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/numbers_text.h"
#include "engine/core/tracked.h"

namespace curbside {
class Text;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// The countdown clock of the gameplay HUD. It counts down in scaled game time, so it stands still while the game is
// paused or failed, and shows what is left as minutes and seconds ("2:05"). Running out stops the clock at 0:00 and
// nothing else: the level neither completes nor fails. The gameplay manager's `time` object carries it; the garbage
// truck takes time off `timeLeft` as a penalty, which ends the countdown in the next frame when it goes below 0.
class Timer : public Behaviour {
 public:
  static constexpr double kRefreshSeconds = 0.2;  // scaled seconds between the refresh routine's text writes

  float timeLeft = 300.f;  // s; may go below 0 by less than one frame
  bool stop = false;       // the countdown has ended
  float minutes = 0.f;     // whole minutes shown
  float seconds = 0.f;     // seconds shown, at most 59
  Ref<Text> text;

  // Starts from the level's time (by activeLevel).
  void onStart() override;
  void onFrame() override;

  // (Re)starts the clock at `from` seconds and takes the current frame's step off at once. Every call starts a
  // further refresh routine; each ends at its first wake-up after the clock stops.
  void startTimer(float from);

  static void registerType(TypeRegistry& types);

 private:
  void countDown();
  void showTime();
  Routine refresh();

  NumbersText<long> shownText_;  // minutes and seconds
};

}  // namespace curbside::game
