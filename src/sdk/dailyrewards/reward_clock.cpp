#include "sdk/dailyrewards/reward_clock.h"

#include <ctime>

#include "engine/core/engine.h"

namespace curbside::sdk {

RewardClock& RewardClock::of(Engine& engine) {
  if (RewardClock* existing = engine.system<RewardClock>()) return *existing;
  return engine.addSystem<RewardClock>(wallClock());
}

RewardClock::Source RewardClock::wallClock() {
  return [] {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    return static_cast<std::int64_t>(utc) + static_cast<std::int64_t>(local.tm_gmtoff);
  };
}

std::int64_t RewardClock::today() const {
  const std::int64_t seconds = now();
  // Rounded down, so that the seconds before 1970 (a test's clock) still fall on the day they belong to.
  const std::int64_t days = seconds / kSecondsPerDay;
  return seconds % kSecondsPerDay < 0 ? days - 1 : days;
}

}  // namespace curbside::sdk
