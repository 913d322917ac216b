#pragma once

#include <chrono>

namespace curbside::platform {

// Measures each frame's real length and, when a frame rate cap is set, sleeps the rest of a frame that came too
// early: the cap stands in for vsync where the driver ignores it (under Xvfb, for one).
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // `minimumSeconds` 0 runs uncapped.
  explicit FramePacer(double minimumSeconds) : minimum_(minimumSeconds), last_(Clock::now()) {}

  // Waits as the cap asks, then returns the real seconds since the previous call (or construction).
  double nextFrame();

 private:
  double minimum_;
  Clock::time_point last_;
};

}  // namespace curbside::platform
