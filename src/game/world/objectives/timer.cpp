#include "game/world/objectives/timer.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/type_builder.h"
#include "engine/ui/text.h"
#include "game/state/game_constants.h"

namespace curbside::game {

namespace {

float startSecondsForLevel(int level) {
  switch (level) {
    case 1:
    case 2:
    case 5:
      return 180.f;
    case 3:
      return 190.f;
    case 4:
    case 6:
      return 200.f;
    case 7:
    case 8:
      return 220.f;
    default:
      return 300.f;
  }
}

// Minutes, then the seconds with two digits at least: 2:05, 0:00.
std::string clockText(long minutes, long seconds) {
  return std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

}  // namespace

void Timer::onStart() { startTimer(startSecondsForLevel(GameConstants::get().activeLevel)); }

void Timer::onFrame() { countDown(); }

void Timer::startTimer(float from) {
  stop = false;
  timeLeft = from;
  countDown();
  startRoutine(refresh());
}

void Timer::countDown() {
  if (stop) return;
  timeLeft -= static_cast<float>(engine().clock().deltaTime());
  minutes = std::floor(timeLeft / 60.f);
  // Capped before rounding, so that 59.7 s shows 0:59 and never 0:60.
  seconds = std::fmin(std::fmod(timeLeft, 60.f), 59.f);
  if (minutes < 0.f) {
    stop = true;
    minutes = 0.f;
    seconds = 0.f;
  }
  showTime();
}

// Both shown as whole numbers. The clock counts every frame but its text changes once a second, so the text is
// only made again when one of its numbers changed.
void Timer::showTime() {
  text->text = shownText_.of({std::lround(minutes), std::lround(seconds)},
                             [](const auto& shown) { return clockText(shown.first, shown.second); });
}

Routine Timer::refresh() {
  while (!stop) {
    showTime();
    co_await waitSeconds(kRefreshSeconds);
  }
}

void Timer::registerType(TypeRegistry& types) {
  types.add<Timer>("Timer")
      .field("timeLeft", &Timer::timeLeft)
      .field("stop", &Timer::stop)
      .field("minutes", &Timer::minutes)
      .field("seconds", &Timer::seconds)
      .field("text", &Timer::text)
      .operation("startTimer", &Timer::startTimer);
}

}  // namespace curbside::game
