#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/time_domain.h"

namespace curbside {

// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { NextFrame, Seconds, Until };
  Kind kind = Kind::NextFrame;
  TimeDomain domain = TimeDomain::Scaled;
  double seconds = 0;           // for Seconds: the length of the wait
  std::function<bool()> ready;  // for Until: polled once a frame
};

// A resumable routine: a C++20 coroutine that a behaviour starts and the engine resumes once a
// frame, after the frame's onFrame calls, when what it waits for has come:
//   Routine blink() { for (;;) { toggle(); co_await waitSeconds(0.5); } }
// A routine is owned by the engine once started and stops (is destroyed mid-wait) when its
// behaviour's object is deactivated or destroyed.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  const RoutineWait& wait() const { return handle_.promise().wait; }
  // Runs the routine to its next wait; rethrows what the routine threw.
  void resume();

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitables a routine may wait on.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline RoutineAwaiter nextFrame() { return {{RoutineWait::Kind::NextFrame, TimeDomain::Scaled, 0, {}}}; }
inline RoutineAwaiter waitSeconds(double seconds) {
  return {{RoutineWait::Kind::Seconds, TimeDomain::Scaled, seconds, {}}};
}
inline RoutineAwaiter waitRealSeconds(double seconds) {
  return {{RoutineWait::Kind::Seconds, TimeDomain::Real, seconds, {}}};
}
// Waits until `ready` holds, checked once a frame (downloads, asynchronous scene loads).
inline RoutineAwaiter waitUntil(std::function<bool()> ready) {
  return {{RoutineWait::Kind::Until, TimeDomain::Scaled, 0, std::move(ready)}};
}

}  // namespace curbside
