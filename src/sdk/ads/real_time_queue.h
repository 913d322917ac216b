#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace curbside::sdk {

// The SDK's own clock and its two kinds of deferred work, both run from advance() on the main thread:
// - timers: work due after a delay in real seconds (a load that completes, a view that refreshes);
// - callbacks: deliveries to the game, run at the next advance().
// advance() first runs the timers that fall due within the step, each at its own due time and in that order
// (so a timer that schedules another counts from its due time, and the second also runs in this step if due),
// then delivers every callback posted so far. Anything else added while advance() runs waits for the next call:
// a callback never reaches the game from inside the call that caused it, not even from inside another callback.
class RealTimeQueue {
 public:
  using Work = std::function<void()>;

  void schedule(double delaySeconds, Work work);
  void post(Work callback);
  void advance(double realSeconds);

  // Real seconds passed through advance() since construction; inside a timer, that timer's due time.
  double now() const { return now_; }

 private:
  struct Timer {
    double due;
    std::uint64_t order;         // keeps timers with the same due time in the order they were scheduled
    std::uint64_t firstAdvance;  // the first advance() that may run it
    Work work;
  };

  void runTimersUntil(double end);
  void deliverCallbacks();

  double now_ = 0.0;
  std::uint64_t advances_ = 0;
  bool runningTimers_ = false;
  std::uint64_t nextOrder_ = 0;
  std::vector<Timer> timers_;
  std::vector<Work> callbacks_;
};

}  // namespace curbside::sdk
