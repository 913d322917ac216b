#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/engine_system.h"

namespace curbside {
class Engine;
}

namespace curbside::sdk {

// The date as the daily rewards count it: wall-clock seconds since 1970-01-01 00:00 in the player's local time
// (the UTC offset of the moment added), so that a new day begins at the player's midnight. One per engine; tests
// replace the source to move the date.
class RewardClock : public EngineSystem {
 public:
  // Local seconds since 1970-01-01 00:00.
  using Source = std::function<std::int64_t()>;

  static constexpr std::int64_t kSecondsPerDay = 86'400;

  // The engine's reward clock, added with the device's wall clock on first use.
  static RewardClock& of(Engine& engine);
  // The device's wall clock in local time.
  static Source wallClock();

  explicit RewardClock(Source source) : source_(std::move(source)) {}

  void setSource(Source source) { source_ = std::move(source); }

  std::int64_t now() const { return source_(); }
  // Whole local days since 1970-01-01: the calendar date that one claim a day is counted in.
  std::int64_t today() const;

 private:
  Source source_;
};

}  // namespace curbside::sdk
