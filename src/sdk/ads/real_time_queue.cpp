#include "sdk/ads/real_time_queue.h"

#include <algorithm>
#include <utility>

namespace curbside::sdk {

void RealTimeQueue::schedule(double delaySeconds, Work work) {
  const double delay = std::max(0.0, delaySeconds);
  // Only a timer with a real delay may join the step that is running; zero-delay work from inside a timer
  // would otherwise keep the step from ever ending.
  const std::uint64_t firstAdvance = runningTimers_ && delay > 0.0 ? advances_ : advances_ + 1;
  timers_.push_back({now_ + delay, nextOrder_++, firstAdvance, std::move(work)});
}

void RealTimeQueue::post(Work callback) { callbacks_.push_back(std::move(callback)); }

void RealTimeQueue::advance(double realSeconds) {
  ++advances_;
  const double end = now_ + std::max(0.0, realSeconds);
  runTimersUntil(end);
  now_ = end;
  deliverCallbacks();
}

void RealTimeQueue::runTimersUntil(double end) {
  runningTimers_ = true;
  for (;;) {
    auto next = timers_.end();
    for (auto timer = timers_.begin(); timer != timers_.end(); ++timer) {
      if (timer->due > end || timer->firstAdvance > advances_) continue;
      if (next == timers_.end() || timer->due < next->due || (timer->due == next->due && timer->order < next->order)) {
        next = timer;
      }
    }
    if (next == timers_.end()) break;
    Timer due = std::move(*next);
    timers_.erase(next);
    now_ = std::max(now_, due.due);
    due.work();
  }
  runningTimers_ = false;
}

void RealTimeQueue::deliverCallbacks() {
  std::vector<Work> ready;
  ready.swap(callbacks_);
  for (Work& callback : ready) callback();
}

}  // namespace curbside::sdk
