#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace curbside {

int Clock::beginFrame(double realSeconds) {
  realDelta_ = std::clamp(realSeconds, 0.0, kMaxRealStep);
  scaledDelta_ = realDelta_ * timeScale_;
  realTime_ += realDelta_;
  scaledTime_ += scaledDelta_;
  ++frameCount_;

  accumulatedNs_ += std::llround(scaledDelta_ * 1e9);
  const std::int64_t due = accumulatedNs_ / kTicksPerStep;
  const int steps = static_cast<int>(std::min<std::int64_t>(due, kMaxStepsPerFrame));
  // Steps beyond the cap are dropped rather than carried: the game slows down instead of
  // spiralling into ever longer frames.
  accumulatedNs_ -= due * kTicksPerStep;
  fixedTicks_ += steps;
  return steps;
}

}  // namespace curbside
