/*
 * Sleeps until minimum_ seconds after the previous call, then measures, so the returned length
 * includes the wait; a late frame does not sleep.
 */
#include "platform/frame_pacer.h"

#include <thread>

namespace curbside::platform {

double FramePacer::nextFrame() {
  const auto earliest = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(minimum_));
  if (minimum_ > 0.0) std::this_thread::sleep_until(earliest);
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return seconds;
}

}  // namespace curbside::platform
